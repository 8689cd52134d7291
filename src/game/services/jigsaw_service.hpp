#pragma once
// What the game flow hands to the jigsaw reward when a level of the jigsaw pack is solved: the
// jigsaw screen takes over and removes a piece. The jigsaw manager provides it; until it does, a
// solved jigsaw level is only logged.

#include "core/services/service_locator.hpp"
#include "engine/log/log.hpp"

namespace Korb::Pintara {

class IJigsawFlow {
 public:
  virtual ~IJigsawFlow() = default;
  virtual void OnJigsawLevelSolved() = 0;
};

class NullJigsawFlow final : public IJigsawFlow {
 public:
  void OnJigsawLevelSolved() override { engine::Log::Info("[GameManager] No jigsaw yet: a jigsaw level was solved"); }
};

using JigsawFlows = Korb::ServiceLocator<IJigsawFlow, NullJigsawFlow>;
using JigsawFlowRegistration = Korb::ServiceRegistration<IJigsawFlow, NullJigsawFlow>;

}  // namespace Korb::Pintara
