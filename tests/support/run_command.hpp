#pragma once
// Runs a shell command line (the real programs, as a user or a script starts them) and collects what
// it prints on standard output and standard error together.

#include <string>

namespace testing_support {

struct CommandRun {
  int status = -1;  // the exit status; -1 when the command did not exit by itself (a signal, say)
  std::string output;
};

CommandRun RunCommand(const std::string& command);

/// `text` quoted for the shell.
[[nodiscard]] std::string ShellQuote(const std::string& text);

}  // namespace testing_support
