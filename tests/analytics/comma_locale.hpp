#pragma once
// Makes the process's global C++ locale one that writes "0,5" for a half (the de_DE numbers), for
// as long as the object lives. The machine need not have that locale: the separators come from a
// facet of our own over the classic locale.

#include <locale>

namespace analytics_test {

class CommaLocale {
 public:
  CommaLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new Punctuation))) {}
  ~CommaLocale() { std::locale::global(previous_); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

 private:
  struct Punctuation final : std::numpunct<char> {
    [[nodiscard]] char do_decimal_point() const override { return ','; }
    [[nodiscard]] char do_thousands_sep() const override { return '.'; }
    [[nodiscard]] std::string do_grouping() const override { return "\3"; }
  };
  std::locale previous_;
};

}  // namespace analytics_test
