#pragma once
// SIGINT and SIGTERM as an orderly quit for the headless program: the handler only sets a flag,
// and the backend turns it into a Quit event at its next PollEvents, so the pause, quit and
// destroy hooks run and the save file is written. (The window backend leaves this to SDL, which
// turns both signals into SDL_QUIT.)

namespace platform {

/// Installs (or re-arms) the handlers. Each handles one signal: after it the default action is
/// back, so a second Ctrl-C still stops a run that does not shut down by itself.
void InstallQuitSignalHandlers();

/// True once SIGINT or SIGTERM has arrived since the handlers were installed (or last cleared).
[[nodiscard]] bool QuitSignalReceived();

/// Forgets a received signal; for tests.
void ClearQuitSignal();

}  // namespace platform
