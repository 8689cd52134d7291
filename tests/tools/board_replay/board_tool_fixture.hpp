#pragma once
// Runs the real lumora-board program with files written into a temporary folder, and collects its
// exit status, standard output (one entry per line) and standard error.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"

namespace board_tool_test {

struct ToolRun {
  int status = -1;  // -1 when the program did not exit normally (a sanitizer abort, a signal)
  std::vector<std::string> lines;
  std::string errors;
};

class BoardToolTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) { return folder_.Write(name, text); }

  ToolRun Run(const std::string& arguments) {
    ToolRun run;
    const std::string errors = (folder_.Path() / "stderr.txt").string();
    const std::string command = std::string(LUMORA_BOARD_TOOL) + " " + arguments + " 2>" + errors;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::string out;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
    std::ifstream err(errors);
    std::ostringstream errText;
    errText << err.rdbuf();
    run.errors = errText.str();
    return run;
  }

 private:
  testing_support::TempFolder folder_{"lumora-board-test"};
};

}  // namespace board_tool_test
