/*
 * Passes the arguments after the program name on to RunProgram.
 */
#include <string>
#include <vector>

#include "app/program.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::RunProgram(args);
}
