#pragma once
// Decimal numbers as text in one form whatever the process's locale: "." as the separator, no
// digit grouping. Revenue totals are stored this way in the preferences, and remote values are read
// this way, so a phone set to a language that writes "0,5" neither writes nor misreads one.

#include <optional>
#include <string>
#include <string_view>

namespace analytics {

/// The shortest text that reads back to exactly `value` ("0.004", "1e-07").
[[nodiscard]] std::string DecimalText(double value);

/// The finite number the whole of `text` spells ("25.9", "-3", "1e12", ".5"); nothing for anything
/// else: "", "0,004", " 1", "1 ", "0x1A", "inf", "nan", "true", or a value too large for a double.
[[nodiscard]] std::optional<double> ParseDecimal(std::string_view text);

}  // namespace analytics
