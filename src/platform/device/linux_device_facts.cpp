/*
 * Answers questions about the machine from the text files Linux keeps under /etc, /proc and /sys,
 * and from the C library for the kernel and the heap. File paths are built on root_, so another
 * root gives other facts, while the kernel and heap answers come from the running system. A file
 * that is missing reads as empty text, and the methods turn that into their own "not known": an
 * empty optional, an Unknown state or a fallback string.
 */
#include "platform/device/linux_device_facts.hpp"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {

std::string ReadSmallFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  // Copies until the end of the stream instead of asking for the size first, because files in
  // /proc report a size of 0.
  text << in.rdbuf();
  return text.str();
}

std::string Trimmed(std::string text) {
  // Taking an unsigned char matters: std::isspace is undefined for the negative values a plain
  // char can hold.
  const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && isSpace(static_cast<unsigned char>(text.back()))) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && isSpace(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

// One value of an os-release file: KEY=value, the value bare or in single or double quotes, with
// backslash escapes inside double quotes.
std::string OsReleaseValue(const std::string& text, const std::string& key) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // Matches only at the start of the line and with the "=" included, so NAME does not pick up
    // PRETTY_NAME= and VERSION does not pick up VERSION_ID=. The first match wins.
    if (line.rfind(key + "=", 0) != 0) continue;
    std::string value = Trimmed(line.substr(key.size() + 1));
    // The length test stops a lone quote from serving as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      const char quote = value.front();
      std::string unquoted;
      for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        // Skips the backslash and keeps the character after it, so "a\"b" becomes a"b. A backslash
        // just before the closing quote has nothing to escape and stays.
        if (quote == '"' && value[i] == '\\' && i + 2 < value.size()) ++i;
        unquoted += value[i];
      }
      value = unquoted;
    }
    return value;
  }
  return {};
}

// A "Name:   1234 kB" line of /proc/meminfo, in kB.
std::optional<std::int64_t> MeminfoKilobytes(const std::filesystem::path& file, const std::string& name) {
  std::istringstream lines(ReadSmallFile(file));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(name + ":", 0) != 0) continue;
    const char* start = line.c_str() + name.size() + 1;
    char* end = nullptr;
    // strtoll skips the padding and stops at the unit, so "MemTotal:   2048 kB" gives 2048. If end
    // has not moved, there was no number.
    const long long value = std::strtoll(start, &end, 10);
    if (end == start || value < 0) return std::nullopt;
    return static_cast<std::int64_t>(value);
  }
  return std::nullopt;
}

}  // namespace

LinuxDeviceFacts::LinuxDeviceFacts(std::filesystem::path root) : root_(std::move(root)) {}

std::string LinuxDeviceFacts::SystemDescription() const {
  // These relative parts must not start with a slash: joining an absolute path with / would
  // discard root_.
  std::string release = ReadSmallFile(root_ / "etc/os-release");
  if (release.empty()) release = ReadSmallFile(root_ / "usr/lib/os-release");
  std::string name = OsReleaseValue(release, "PRETTY_NAME");
  // Trimming removes the joining space when NAME or VERSION is missing, and leaves an empty name
  // when both are.
  if (name.empty()) name = Trimmed(OsReleaseValue(release, "NAME") + " " + OsReleaseValue(release, "VERSION"));
  std::string kernel;
  utsname system{};
  if (::uname(&system) == 0) {
    kernel = std::string(system.sysname) + " " + system.release + " " + system.machine;
  }
  if (name.empty()) return kernel;
  if (kernel.empty()) return name;
  return name + "; " + kernel;
}

std::string LinuxDeviceFacts::Model() const {
  const std::string product = Trimmed(ReadSmallFile(root_ / "sys/devices/virtual/dmi/id/product_name"));
  return product.empty() ? "unknown" : product;
}

std::optional<int> LinuxDeviceFacts::SystemMemoryMegabytes() const {
  const auto kilobytes = MeminfoKilobytes(root_ / "proc/meminfo", "MemTotal");
  if (!kilobytes) return std::nullopt;
  // Rounds down to whole megabytes (16000000 kB gives 15625) and limits the value before the cast,
  // so it fits an int.
  return static_cast<int>(std::min<std::int64_t>(*kilobytes / 1024, std::numeric_limits<int>::max()));
}

std::optional<std::int64_t> LinuxDeviceFacts::AvailableMemoryBytes() const {
  const auto kilobytes = MeminfoKilobytes(root_ / "proc/meminfo", "MemAvailable");
  if (!kilobytes) return std::nullopt;
  return *kilobytes * 1024;
}

std::filesystem::path LinuxDeviceFacts::BatteryFolder() const {
  std::error_code error;
  std::vector<std::filesystem::path> supplies;
  // The error_code forms keep a missing folder from throwing: the list just stays empty. If a
  // later step fails, the supplies found so far are still used.
  for (std::filesystem::directory_iterator it(root_ / "sys/class/power_supply", error), end; !error && it != end;
       it.increment(error)) {
    supplies.push_back(it->path());
  }
  std::sort(supplies.begin(), supplies.end());  // BAT0 before BAT1, whatever the folder's order
  for (const auto& supply : supplies) {
    if (Trimmed(ReadSmallFile(supply / "type")) != "Battery") continue;
    // Only an explicit "0" rules a battery out; a supply without a "present" file reads as empty
    // and is accepted.
    if (Trimmed(ReadSmallFile(supply / "present")) == "0") continue;
    return supply;
  }
  return {};
}

std::optional<float> LinuxDeviceFacts::BatteryLevel() const {
  const std::filesystem::path battery = BatteryFolder();
  if (battery.empty()) return std::nullopt;
  const std::string text = Trimmed(ReadSmallFile(battery / "capacity"));
  char* end = nullptr;
  const long percent = std::strtol(text.c_str(), &end, 10);
  // The empty test is needed because strtol gives 0 for empty text with end on the terminator,
  // which would pass as a flat battery. "87" gives 0.87, while trailing text or a value above 100
  // gives none.
  if (text.empty() || *end != '\0' || percent < 0 || percent > 100) return std::nullopt;
  return static_cast<float>(percent) / 100.0f;
}

BatteryState LinuxDeviceFacts::Battery() const {
  const std::filesystem::path battery = BatteryFolder();
  if (battery.empty()) return BatteryState::Unknown;
  const std::string status = Trimmed(ReadSmallFile(battery / "status"));
  if (status == "Charging") return BatteryState::Charging;
  if (status == "Discharging") return BatteryState::Discharging;
  if (status == "Full") return BatteryState::Full;
  if (status == "Not charging") return BatteryState::NotCharging;
  return BatteryState::Unknown;
}

std::optional<std::int64_t> LinuxDeviceFacts::HeapBytesInUse() const {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  const struct mallinfo2 info = ::mallinfo2();
  // Adds the two counts because large blocks that malloc maps directly are in hblkhd and not in
  // uordblks.
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#else
  return std::nullopt;
#endif
}

bool LinuxDeviceFacts::ReleaseFreeMemory() {
#if defined(__GLIBC__)
  ::malloc_trim(0);
  // True means that the C library offers the call, not that any memory went back to the system.
  return true;
#else
  return false;
#endif
}

}  // namespace platform
