// The Linux machine's facts, read from a folder laid out like the system's files: the release name
// and the kernel, the model (or "unknown"), memory from meminfo, the first battery present; and
// unknown wherever a file is missing or makes no sense.

#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <filesystem>
#include <fstream>

#include "platform/device/linux_device_facts.hpp"
#include "support/temp_folder.hpp"

namespace {

// Builds a small imitation of the system's folders under a temporary root, then asks
// LinuxDeviceFacts about it and compares the answers. Files must be written before the question
// that depends on them. The kernel part of the description still comes from the running machine,
// so the tests compute it or check just the text before it. The last test uses no such root and
// looks at the real machine.
class LinuxDeviceFactsTest : public ::testing::Test {
 protected:
  void Write(const std::string& path, const std::string& text) {
    const auto file = root_.Path() / path;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on file before the
    // facts are read.
    std::ofstream(file) << text;
  }

  testing_support::TempFolder root_{"lumora-device-test"};
};

TEST_F(LinuxDeviceFactsTest, ReadsTheSystemsFiles) {
  Write("etc/os-release", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n");
  Write("sys/devices/virtual/dmi/id/product_name", "ThinkPad X1\n");
  Write("proc/meminfo", "MemTotal:       16318412 kB\nMemFree:  100 kB\nMemAvailable:    9000000 kB\n");
  Write("sys/class/power_supply/AC/type", "Mains\n");
  Write("sys/class/power_supply/BAT1/type", "Battery\n");
  Write("sys/class/power_supply/BAT1/capacity", "15\n");
  Write("sys/class/power_supply/BAT1/status", "Full\n");
  // BAT0 is created after BAT1, so passing depends on the order of names, not of creation: 42 and
  // Discharging, not 15 and Full.
  Write("sys/class/power_supply/BAT0/type", "Battery\n");
  Write("sys/class/power_supply/BAT0/capacity", "42\n");
  Write("sys/class/power_supply/BAT0/status", "Discharging\n");
  platform::LinuxDeviceFacts facts(root_.Path());

  utsname system{};
  ASSERT_EQ(::uname(&system), 0);
  EXPECT_EQ(facts.SystemDescription(), std::string("Debian GNU/Linux 12 (bookworm); ") + system.sysname + " " +
                                           system.release + " " + system.machine);
  EXPECT_EQ(facts.Model(), "ThinkPad X1");
  // Whole megabytes, rounded down: 16318412 / 1024 gives 15935.
  EXPECT_EQ(facts.SystemMemoryMegabytes(), 16318412 / 1024);
  // The product is 9,216,000,000, too large for 32 bits, hence the 64-bit operand. MemFree's 100
  // kB must not be taken instead.
  EXPECT_EQ(facts.AvailableMemoryBytes(), std::int64_t{9000000} * 1024);
  EXPECT_EQ(facts.BatteryLevel(), 0.42f) << "the first battery";
  EXPECT_EQ(facts.Battery(), platform::BatteryState::Discharging);
  EXPECT_EQ(facts.GraphicsMemoryMegabytes(), std::nullopt);
}

TEST_F(LinuxDeviceFactsTest, WhatIsMissingOrMakesNoSenseIsUnknown) {
  Write("usr/lib/os-release", "NAME=Plain\nVERSION='7'\n");  // only the fallback file, no PRETTY_NAME
  Write("proc/meminfo", "MemTotal: lots\n");
  Write("sys/class/power_supply/BAT0/type", "Battery\n");
  // Above 100 percent the level is dropped, not clamped to full.
  Write("sys/class/power_supply/BAT0/capacity", "140\n");
  platform::LinuxDeviceFacts facts(root_.Path());
  // rfind from position 0 tests for a prefix; NAME and VERSION are joined and the single quotes
  // removed.
  EXPECT_EQ(facts.SystemDescription().rfind("Plain 7; ", 0), 0u) << facts.SystemDescription();
  EXPECT_EQ(facts.Model(), "unknown");
  EXPECT_EQ(facts.SystemMemoryMegabytes(), std::nullopt);
  EXPECT_EQ(facts.AvailableMemoryBytes(), std::nullopt);
  EXPECT_EQ(facts.BatteryLevel(), std::nullopt);
  EXPECT_EQ(facts.Battery(), platform::BatteryState::Unknown);

  Write("sys/class/power_supply/BAT0/present", "0\n");
  EXPECT_EQ(facts.BatteryLevel(), std::nullopt);
}

TEST(LinuxDeviceFactsMachineTest, TheMachineHasMemoryAndCanGiveHeapBack) {
  platform::LinuxDeviceFacts facts;
  // Must be an ASSERT, because the next line dereferences the optional.
  ASSERT_TRUE(facts.SystemMemoryMegabytes().has_value()) << "every Linux has /proc/meminfo";
  EXPECT_GT(*facts.SystemMemoryMegabytes(), 0);
  EXPECT_FALSE(facts.SystemDescription().empty());
#if defined(__GLIBC__)
  EXPECT_TRUE(facts.HeapBytesInUse().has_value());
  EXPECT_TRUE(facts.ReleaseFreeMemory());
#endif
}

}  // namespace
