#pragma once
// The first casual level's guide stroke (see GuideLine).

#include "casual/guides/guide_line.hpp"

namespace Korb::Casual {

class TutorialLine final : public GuideLine {};

}  // namespace Korb::Casual
