#pragma once

#include <cstdio>
#include <string>

#include "args.hpp"

namespace levels::cli {

// Prints the argument problems and the usage to stderr; true when there were any.
inline bool ArgumentErrors(const Args& args, const char* usage) {
  if (args.Errors().empty()) {
    return false;
  }
  for (const std::string& error : args.Errors()) {
    std::fprintf(stderr, "error: %s\n", error.c_str());
  }
  std::fprintf(stderr, "\n%s", usage);
  return true;
}

}  // namespace levels::cli
