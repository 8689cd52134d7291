#pragma once
// A casual hint's guide stroke (see GuideLine).

#include "casual/guides/guide_line.hpp"

namespace Korb::Casual {

class HintLine_Casual final : public GuideLine {};

}  // namespace Korb::Casual
