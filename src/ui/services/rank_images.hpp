#pragma once
// How many IQ rank images the rank manager has: the length of the rank list that ScrollToSelection
// scrolls. The rank manager (the game flow) provides it; until it does the count is 0 and the list
// is not scrolled.

#include "core/services/service_locator.hpp"

namespace Korb {

class IRankImages {
 public:
  virtual ~IRankImages() = default;
  [[nodiscard]] virtual int RankImageCount() const = 0;
};

class NullRankImages final : public IRankImages {
 public:
  [[nodiscard]] int RankImageCount() const override { return 0; }
};

using RankImages = ServiceLocator<IRankImages, NullRankImages>;
using RankImagesRegistration = ServiceRegistration<IRankImages, NullRankImages>;

}  // namespace Korb
