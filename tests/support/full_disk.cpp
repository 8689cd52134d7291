/*
 * Forks a child that takes disk space away from itself, runs the caller's check in that state and
 * sends the outcome back through a pipe. The message is one tag byte, S for skipped or P for
 * everything else, then text; P with no text means all held. The parent reads to end of file,
 * reaps the child, removes the folder and turns the message into a FullDiskRun. Inside the child
 * the order matters: mount, create the work folder, prepare, limit the space, check.
 */
#include "support/full_disk.hpp"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// Reads errno, so it must come straight after the call that failed.
std::string Errno(const char* what) {
  return std::string(what) + ": " + std::error_code(errno, std::generic_category()).message();
}

// Sends the text in a single write, as the kernel wants for the id maps, and counts a short write
// as failure.
bool WriteProc(const char* file, const std::string& text) {
  const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return ok;
}

// A mount namespace of the child's own, so the tmpfs is seen by nobody else and goes with the child.
// Root makes it directly; anyone else (or root where that is refused) inside a user namespace of its
// own, mapped to the same user so the files keep their owner.
std::string EnterPrivateMounts() {
  // Read before unshare: inside a new user namespace that has no map yet, both calls would return
  // the overflow id instead.
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (uid != 0 || ::unshare(CLONE_NEWNS) != 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return Errno("cannot make a private mount namespace");
    // An unprivileged process may write gid_map only after setgroups is denied. Each map holds one
    // id onto itself, so user 1000 writes "1000 1000 1".
    if (!WriteProc("/proc/self/setgroups", "deny") ||
        !WriteProc("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1\n") ||
        !WriteProc("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1\n")) {
      return Errno("cannot map the user into its namespace");
    }
  }
  // A new mount namespace can start with shared mounts, and the tmpfs would then propagate out of
  // it.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Errno("cannot make the mounts private");
  return {};
}

std::string MountTmpfs(const fs::path& at) {
  if (std::string error = EnterPrivateMounts(); !error.empty()) return error;
  if (::mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4m,mode=0755") != 0) {
    return Errno("cannot mount a tmpfs");
  }
  return {};
}

// Leaves `room` bytes (rounded down to whole blocks) free on the tmpfs.
std::string Fill(const fs::path& filler, std::size_t room) {
  struct statvfs info {};
  if (::statvfs(filler.parent_path().c_str(), &info) != 0) return Errno("statvfs");
  const std::size_t block = info.f_frsize;
  const std::size_t free = static_cast<std::size_t>(info.f_bavail) * block;
  // Rounding the filler down leaves at least `room` free. With 4096-byte blocks, 4194304 bytes
  // free and a room of 10000, the filler takes 4182016 and 12288 remain. When no more than `room`
  // is free, the filler stays empty.
  std::size_t left = free > room ? (free - room) / block * block : 0;
  const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Errno("cannot create the filler");
  const std::vector<char> chunk(std::size_t{64} * 1024, 'f');
  while (left > 0) {
    const ssize_t written = ::write(fd, chunk.data(), std::min(left, chunk.size()));
    if (written <= 0) break;
    left -= static_cast<std::size_t>(written);
  }
  ::close(fd);
  return {};
}

void Send(int fd, char tag, const std::string& text) {
  // The tag keeps the message from being empty, which is how the parent tells a clean result from
  // a child that died silently.
  const std::string message = tag + text;
  std::size_t done = 0;
  while (done < message.size()) {
    const ssize_t written = ::write(fd, message.data() + done, message.size() - done);
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
}

// The child's whole life; never returns.
[[noreturn]] void Child(int report, const fs::path& root, FullDiskKind kind, std::size_t room,
                        const std::function<void(const fs::path&)>& prepare,
                        const std::function<std::string(const fs::path&)>& check) {
  // The mount comes before the work folder is created, since mounting over `root` later would hide
  // it.
  if (kind == FullDiskKind::Tmpfs) {
    if (const std::string error = MountTmpfs(root); !error.empty()) {
      Send(report, 'S', "no tmpfs here (" + error + "); the file size limit case covers this machine");
      ::_exit(0);
    }
  }
  const fs::path folder = root / "work";
  std::error_code ec;
  fs::create_directories(folder, ec);
  ::chmod(root.c_str(), 0755);
  prepare(folder);
  if (kind == FullDiskKind::Tmpfs) {
    if (const std::string error = Fill(root / "filler", room); !error.empty()) {
      Send(report, 'P', error);
      ::_exit(0);
    }
  } else {
    ::signal(SIGXFSZ, SIG_IGN);  // inherited by the programs the check starts
    // The limit covers regular files, not pipes, so the report still gets through.
    const rlimit limit{static_cast<rlim_t>(room), RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
      Send(report, 'P', Errno("setrlimit"));
      ::_exit(0);
    }
  }
  // The exit status is 0 even when the check found problems; those travel in the message.
  Send(report, 'P', check(folder));
  ::_exit(0);
}

}  // namespace

const char* FullDiskKindName(FullDiskKind kind) {
  return kind == FullDiskKind::Tmpfs ? "full tmpfs" : "file size limit";
}

FullDiskRun RunOnFullDisk(FullDiskKind kind, std::size_t room, const std::function<void(const fs::path&)>& prepare,
                          const std::function<std::string(const fs::path&)>& check) {
  FullDiskRun run;
  std::string pattern = (fs::temp_directory_path() / "lumora-full-disk-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` is the real path from here on.
  if (::mkdtemp(pattern.data()) == nullptr) {
    run.problems = Errno("mkdtemp");
    return run;
  }
  const fs::path root = pattern;
  int pipeFds[2];
  // Close-on-exec keeps programs started by the check from holding the write end open, which would
  // delay the parent's end of file.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    run.problems = Errno("pipe");
    return run;
  }
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    Child(pipeFds[1], root, kind, room, prepare, check);
  }
  ::close(pipeFds[1]);
  std::string message;
  char buffer[4096];
  // Draining the pipe before waitpid matters: a message larger than the pipe's buffer would
  // otherwise block the child while the parent waits for it.
  for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    message.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::error_code ec;
  // A tmpfs was visible only in the child's namespace, so here `root` is just its mount point.
  fs::remove_all(root, ec);
  if (!WIFEXITED(status) || message.empty()) {
    run.problems = "the check did not finish (wait status " + std::to_string(status) + ")";
  } else {
    run.skipped = message[0] == 'S';
    run.problems = message.substr(1);
  }
  return run;
}

// An empty file gives the same result as an unreadable one.
std::string ReadFileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ListFolder(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
  // Directory order is unspecified; sorting lets tests compare the text directly. A folder that
  // cannot be opened gives "".
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) text += name + "\n";
  return text;
}

}  // namespace testing_support
