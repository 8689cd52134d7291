#pragma once
// The level list of a pack ("pack_levels"): every level of the pack announced last
// ("PackSelected") in a recycling list, so a 1,000-level pack costs a screenful of rows. Announcing
// the pack already listed keeps the list and its scroll position; returning from a level refreshes
// the rows in view, so the level just played shows its new state. A locked level ignores its tap;
// any other starts it.

#include <memory>
#include <string>

#include "board/level_data.hpp"
#include "core/events/event_data.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/packs/pack_info.hpp"
#include "ui/lists/recyclable_list_handler.hpp"
#include "ui/screens/screen.hpp"

namespace Korb::Pintara {

class LevelListScreen final : public Korb::Screen {
 public:
  engine::Template levelListItemTemplate;
  engine::Handle<engine::ui::LayoutRect> levelListContainer;
  engine::Handle<engine::ui::ScrollRect> levelListScrollRect;
  engine::Handle<engine::ui::Label> packNameText;
  std::shared_ptr<PackInfo> currentPackInfo;

  void Initialize() override;
  void Show(bool back, bool immediate) override;
  void OnPackSelected(const std::string& eventId, const Korb::EventPayload& data);
  void UpdateList(const std::shared_ptr<PackInfo>& packInfo);
  void OnLevelListItemClicked(const std::shared_ptr<LevelData>& levelData);

  [[nodiscard]] Korb::RecyclableListHandler<std::shared_ptr<LevelData>>* Handler() const {
    return levelListHandler_.Get();
  }

 protected:
  void OnDestroy() override;

 private:
  engine::Handle<Korb::RecyclableListHandler<std::shared_ptr<LevelData>>> levelListHandler_;
  bool listening_ = false;
};

}  // namespace Korb::Pintara
