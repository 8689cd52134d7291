#pragma once
// SIGINT and SIGTERM as an orderly quit, for both backends: the handler only sets a flag, and the
// backend turns it into a Quit event at its next PollEvents, so the pause, quit and destroy hooks run
// and the save file is written.
//
// The first signal always ends the program within a second: it also starts a deadline of
// kQuitDeadlineSeconds, and a program that has not ended by then (stuck in a blocking read, say) is
// ended by the signal's own default action, with one line on stderr. A second signal ends it at once.

namespace platform {

inline constexpr double kQuitDeadlineSeconds = 0.8;

/// Installs (or re-arms) the handlers. Call it before anything that may block: reading the data
/// folder's files, opening the window.
void InstallQuitSignalHandlers();

/// True once SIGINT or SIGTERM has arrived since the handlers were installed (or last cleared).
[[nodiscard]] bool QuitSignalReceived();

/// Forgets a received signal and stops its deadline; for tests.
void ClearQuitSignal();

}  // namespace platform
