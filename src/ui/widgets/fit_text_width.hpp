#pragma once
// Keeps a label's text on one line by making its font smaller when the text would not fit its
// rectangle's width, never above `maxFontSize` nor below `minFontSize`: rank names run from
// "Seeker" to "Brainteaser Apprentice" in the same place. A new text starts from an estimate
// (a bold glyph is about 0.6 of the font size wide), in steps of 4 units; where the text is drawn,
// a text that still breaks onto a second line shrinks a step more each frame until it fits.

#include <string>

#include "engine/core/component.hpp"

namespace Korb {

class FitTextWidth : public engine::Component {
 public:
  float maxFontSize = 56.0f;
  float minFontSize = 30.0f;

  /// Only while a text is still being fitted: a new one, or one still on two lines.
  [[nodiscard]] bool KeepsFramesComing() const override;

 protected:
  void LateUpdate() override;

 private:
  std::string fitted_;
};

}  // namespace Korb
