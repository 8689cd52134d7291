#include "platform/headless/quit_signals.hpp"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace platform {
namespace {

// Lock-free atomics are the only shared state a signal handler may touch.
std::atomic<bool> gQuitReceived{false};
std::atomic<int> gQuitSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

// The deadline is a POSIX timer that raises SIGALRM: arming it (timer_settime) is async-signal-safe,
// where starting a thread from the handler would not be. Timers do not survive fork, so a child that
// installs the handlers makes its own.
timer_t gDeadline{};
pid_t gDeadlineOwner = 0;

void ArmDeadline(double seconds) {
  if (gDeadlineOwner != ::getpid()) return;
  itimerspec when{};
  when.it_value.tv_sec = static_cast<time_t>(seconds);
  when.it_value.tv_nsec = static_cast<long>((seconds - static_cast<double>(when.it_value.tv_sec)) * 1e9);
  timer_settime(gDeadline, 0, &when, nullptr);
}

void OnQuitSignal(int signal) {
  gQuitSignal.store(signal, std::memory_order_relaxed);
  gQuitReceived.store(true, std::memory_order_relaxed);
  ArmDeadline(kQuitDeadlineSeconds);
}

void WriteStderr(const char* text) {
  const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
  static_cast<void>(ignored);
}

// The orderly quit did not finish in time: end the process the way the signal would have.
void OnDeadline(int /*signal*/) {
  if (!gQuitReceived.load(std::memory_order_relaxed)) return;
  const int quit = gQuitSignal.load(std::memory_order_relaxed);
  WriteStderr(quit == SIGINT ? "lumora: still running 0.8 s after SIGINT; stopping now\n"
                             : "lumora: still running 0.8 s after SIGTERM; stopping now\n");
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(quit, &fallback, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, quit);
  pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(quit);
  _exit(128 + quit);  // only if the signal somehow did not end the process
}

}  // namespace

void InstallQuitSignalHandlers() {
  struct sigaction deadline {};
  deadline.sa_handler = OnDeadline;
  sigemptyset(&deadline.sa_mask);
  sigaction(SIGALRM, &deadline, nullptr);
  if (gDeadlineOwner != ::getpid()) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGALRM;
    if (timer_create(CLOCK_MONOTONIC, &event, &gDeadline) == 0) gDeadlineOwner = ::getpid();
  }

  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // The first signal asks nicely; the default is back for the second.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignalReceived() { return gQuitReceived.load(std::memory_order_relaxed); }

void ClearQuitSignal() {
  gQuitReceived.store(false, std::memory_order_relaxed);
  ArmDeadline(0.0);  // a zero time disarms the timer
}

}  // namespace platform
