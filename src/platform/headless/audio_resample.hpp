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

/// The same samples written into `out`, each `copies` times in a row (the channels of an output
/// that plays the clip on all of them), with no mono copy in between: a 30-second loop at 48 kHz
/// in float stereo is 11.5 MB already.
void ResampleLinearInto(const std::vector<float>& samples, int fromRate, int toRate, int copies,
                        std::vector<float>& out);

}  // namespace platform
