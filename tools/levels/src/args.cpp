/*
 * Sorts command-line arguments into flags, options with values and positional arguments, and
 * parses numbers, sizes and ranges. The constructor does the sorting once, and later lookups
 * search the stored lists. Problems are appended to an error list instead of thrown, and Int() can
 * still add to it, so callers should read their integer options before they check for errors.
 */
#include "args.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace levels {

namespace {
// Accepts text only if strtoll consumes all of it: "12" passes, "12x" stops at 'x' and fails. out
// may be changed even when the result is false.
bool ToInt(const std::string& text, long long& out) {
  if (text.empty()) {
    return false;
  }
  char* end = nullptr;
  // strtoll reports overflow only through errno and does not reset it on success, so an older
  // value would make a good number fail.
  errno = 0;
  out = std::strtoll(text.c_str(), &end, 10);
  return errno == 0 && end != nullptr && *end == '\0';
}
}  // namespace

Args::Args(std::vector<std::string> args, std::vector<std::string> flags, std::vector<std::string> options) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" and an empty string count as positional.
    if (arg.size() < 2 || arg[0] != '-') {
      positional_.push_back(arg);
      continue;
    }
    std::string name = arg;
    std::optional<std::string> inlineValue;
    if (const size_t eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
      name = arg.substr(0, eq);
      inlineValue = arg.substr(eq + 1);
    }
    // A flag written with a value, such as "--count=1", does not match here and ends up as an
    // unknown option unless the name is also in options.
    if (std::find(flags.begin(), flags.end(), name) != flags.end() && !inlineValue) {
      setFlags_.push_back(name);
    } else if (std::find(options.begin(), options.end(), name) != options.end()) {
      if (inlineValue) {
        values_.emplace_back(name, *inlineValue);
      } else if (i + 1 < args.size()) {
        // The next argument is taken whatever it looks like, so "--id --print" sets the id to
        // "--print". The increment keeps it from being read again.
        values_.emplace_back(name, args[++i]);
      } else {
        errors_.push_back(name + " needs a value");
      }
    } else {
      errors_.push_back("unknown option " + arg);
    }
  }
}

bool Args::Has(const std::string& flag) const {
  return std::find(setFlags_.begin(), setFlags_.end(), flag) != setFlags_.end();
}

std::optional<std::string> Args::Value(const std::string& option) const {
  std::optional<std::string> found;
  for (const auto& [name, value] : values_) {
    if (name == option) {
      found = value;  // the last one given wins
    }
  }
  return found;
}

// An absent option and a rejected one both return nullopt; only the error list tells them apart.
std::optional<long long> Args::Int(const std::string& option, long long lo, long long hi) {
  const std::optional<std::string> text = Value(option);
  if (!text) {
    return std::nullopt;
  }
  long long value = 0;
  if (!ToInt(*text, value) || value < lo || value > hi) {
    errors_.push_back(option + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                      ", not \"" + *text + "\"");
    return std::nullopt;
  }
  return value;
}

// rows and cols are written only after every check has passed, so they keep their values on false.
// "10x8" splits at index 2 into 10 and 8.
bool ParseSize(const std::string& text, int& rows, int& cols) {
  const size_t x = text.find_first_of("xX");
  long long r = 0;
  long long c = 0;
  if (x == std::string::npos) {
    if (!ToInt(text, r)) {
      return false;
    }
    c = r;
  } else if (!ToInt(text.substr(0, x), r) || !ToInt(text.substr(x + 1), c)) {
    return false;
  }
  if (r < 1 || c < 1 || r > 1000 || c > 1000) {
    return false;
  }
  rows = static_cast<int>(r);
  cols = static_cast<int>(c);
  return true;
}

bool ParseRange(const std::string& text, int& lo, int& hi) {
  // The search starts at index 1 so that a leading minus stays part of the number: "-5" is read as
  // -5 and then refused below, while "9-13" splits into 9 and 13.
  const size_t dash = text.find('-', 1);
  long long a = 0;
  long long b = 0;
  if (dash == std::string::npos) {
    if (!ToInt(text, a)) {
      return false;
    }
    b = a;
  } else if (!ToInt(text.substr(0, dash), a) || !ToInt(text.substr(dash + 1), b)) {
    return false;
  }
  if (a < 0 || b < a || b > 1000) {
    return false;
  }
  lo = static_cast<int>(a);
  hi = static_cast<int>(b);
  return true;
}

}  // namespace levels
