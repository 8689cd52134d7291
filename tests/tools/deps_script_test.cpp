// scripts/deps.sh on a machine where another package manager holds apt's lock (a fresh machine
// often runs one at boot): it waits for the lock, says so, and only then runs apt-get, which is
// also told to wait. apt-get and dpkg-query are stand-ins here; nothing is installed.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/full_disk.hpp"
#include "support/run_command.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::ShellQuote;

void WriteScript(const fs::path& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

double Now() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

TEST(DepsScriptTest, WaitsForAnotherPackageManagerToLetGoOfTheAptLock) {
  testing_support::TempFolder temp("lumora-deps-test");
  const fs::path bin = temp.Path() / "bin";
  fs::create_directory(bin);
  WriteScript(bin / "dpkg-query", "exit 1");  // every package is missing
  WriteScript(bin / "apt-get", "echo \"$(date +%s.%N) $*\" >> \"$FAKE_APT_LOG\"");
  WriteScript(bin / "sudo", "exec \"$@\"");
  const fs::path lock = temp.Path() / "lock-frontend";
  const fs::path calls = temp.Path() / "apt-get.log";
  const fs::path gone = temp.Path() / "let-go-at";
  std::ofstream(lock) << "";

  // The other package manager: holds the lock for a second and a half, then ends.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    const int fd = ::open(lock.c_str(), O_RDWR);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (fd < 0 || ::fcntl(fd, F_SETLK, &whole) != 0) ::_exit(1);
    if (::write(ready[1], "x", 1) != 1) ::_exit(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    std::ofstream(gone) << std::to_string(Now());
    ::_exit(0);  // the lock goes with the process
  }
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);

  const std::string script = (fs::path(LUMORA_CONTENT_DIR).parent_path() / "scripts" / "deps.sh").string();
  const auto run = testing_support::RunCommand("PATH=" + ShellQuote(bin.string()) +
                                               ":\"$PATH\" FAKE_APT_LOG=" + ShellQuote(calls.string()) +
                                               " LUMORA_APT_LOCKS=" + ShellQuote(lock.string()) +
                                               " LUMORA_APT_LOCK_WAIT=30 timeout -s KILL 60 " + ShellQuote(script));
  int status = 0;
  ::waitpid(other, &status, 0);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("holds the apt lock; waiting for it to finish"), std::string::npos) << run.output;
  const std::string log = testing_support::ReadFileBytes(calls);
  ASSERT_FALSE(log.empty()) << run.output;
  EXPECT_NE(log.find("-o DPkg::Lock::Timeout=30 update"), std::string::npos) << log;
  EXPECT_NE(log.find("-o DPkg::Lock::Timeout=30 install"), std::string::npos) << log;
  // apt-get ran only once the other one had gone.
  const double firstCall = std::strtod(log.c_str(), nullptr);
  const double letGo = std::strtod(testing_support::ReadFileBytes(gone).c_str(), nullptr);
  EXPECT_GT(letGo, 0.0);
  EXPECT_GE(firstCall, letGo) << log;
}

}  // namespace
