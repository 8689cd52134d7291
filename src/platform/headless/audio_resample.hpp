#pragma once
// Rate conversion of mono sample buffers, for outputs whose rate differs from a clip's (the browser's
// device may run at 44.1 kHz; the game's clips are made at 48 kHz).

#include <vector>

namespace platform {

/// `samples` at `fromRate` as samples at `toRate`, by linear interpolation. The buffer is treated as
/// one period of a loop (the last sample leads into the first), so a looping clip keeps its seam;
/// a one-shot clip starts and ends in silence, where that makes no difference. The length is
/// rounded to the nearest whole sample. Rates must be positive; equal rates return a copy.
[[nodiscard]] std::vector<float> ResampleLinear(const std::vector<float>& samples, int fromRate, int toRate);

}  // namespace platform
