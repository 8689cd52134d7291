#include "platform/headless/quit_signals.hpp"

#include <atomic>
#include <csignal>

#include <signal.h>

namespace platform {
namespace {

// Lock-free atomics are the only shared state a signal handler may touch.
std::atomic<bool> gQuitReceived{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void OnQuitSignal(int /*signal*/) { gQuitReceived.store(true, std::memory_order_relaxed); }

}  // namespace

void InstallQuitSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // The first signal asks nicely; the default is back for the second.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignalReceived() { return gQuitReceived.load(std::memory_order_relaxed); }

void ClearQuitSignal() { gQuitReceived.store(false, std::memory_order_relaxed); }

}  // namespace platform
