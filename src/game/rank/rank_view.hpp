#pragma once
// The player's rank as a small self-contained view for any screen (the main screen puts it in its
// "RankSlot"): the current badge, bobbing, with the rank's name and what the next one asks for
// ("Beat 40 Levels"). A tap opens the list of every rank. It hands its badge and labels to the
// rank manager once it starts, so it may be built before or after the manager, and it follows
// every rank-up from then on.
//
//   engine::SceneObject* view = slot->AddChild(Korb::Pintara::MakeRankView());
//   engine::ui::Stretch(engine::ui::RectOf(*view));

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace Korb::Pintara {

class RankView : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> badge;
  engine::Handle<engine::ui::Label> rankName;
  engine::Handle<engine::ui::Label> nextRank;

 protected:
  void Start() override;
};

/// A view 720 × 220 (badge on the left, the texts beside it); stretch or centre it in its slot.
std::shared_ptr<engine::SceneObject> MakeRankView(std::string name = "RankView");

}  // namespace Korb::Pintara
