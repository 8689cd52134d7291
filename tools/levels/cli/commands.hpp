#pragma once

#include <string>
#include <vector>

namespace levels::cli {

// Each sub-command takes the arguments after its name and returns the process exit code.
int Generate(const std::vector<std::string>& args);
int Solve(const std::vector<std::string>& args);
int Validate(const std::vector<std::string>& args);
int Stats(const std::vector<std::string>& args);
int BuildContent(const std::vector<std::string>& args);

}  // namespace levels::cli
