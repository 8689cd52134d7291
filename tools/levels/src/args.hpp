#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace levels {

// A small command-line reader: flags and options may come in any order, everything else is positional.
// Problems (unknown flags, missing or malformed values) are collected so the command can print them and its usage.
class Args {
 public:
  Args(std::vector<std::string> args, std::vector<std::string> flags, std::vector<std::string> options);

  bool Has(const std::string& flag) const;
  std::optional<std::string> Value(const std::string& option) const;
  // Reads an integer option; records an error when it is present but not a number in [lo, hi].
  std::optional<long long> Int(const std::string& option, long long lo, long long hi);
  const std::vector<std::string>& Positional() const { return positional_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  void AddError(std::string error) { errors_.push_back(std::move(error)); }

 private:
  std::vector<std::string> positional_;
  std::vector<std::pair<std::string, std::string>> values_;
  std::vector<std::string> setFlags_;
  std::vector<std::string> errors_;
};

// Parses "10x8" (rows x cols) or "10" (square).
bool ParseSize(const std::string& text, int& rows, int& cols);
// Parses "9-13" or "9".
bool ParseRange(const std::string& text, int& lo, int& hi);

}  // namespace levels
