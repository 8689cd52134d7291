#pragma once
// Work in a forked child, so rlimits, identity changes and process-wide state (the log's file) stay
// there.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testing_support {

/// Runs `body` in a forked child and returns its result (0-255), or -1 when it did not exit normally.
inline int InChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The exit code a child uses to say its case cannot run here.
inline constexpr int kChildSkipped = 77;

/// In a child: gives up root (to "nobody") so permissions apply; true when it is no longer root.
inline bool DropRoot() {
  if (::geteuid() != 0) return true;
  return ::setgid(65534) == 0 && ::setuid(65534) == 0 && ::geteuid() != 0;
}

}  // namespace testing_support
