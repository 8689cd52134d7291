#pragma once
// Until the level flow arrives, the game scene plays a few sample levels: keys 1-4 (or the
// buttons under the board) switch between them, and a solved level offers the next one.

#include <memory>
#include <string>
#include <vector>

#include "board/level_data.hpp"
#include "board/level_save_data.hpp"
#include "core/event_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"

namespace Korb::Pintara {
class GameGrid;
}

namespace app {

class SampleLevels : public engine::Component {
 public:
  std::vector<std::shared_ptr<Korb::Pintara::LevelData>> levels;
  engine::Handle<Korb::Pintara::GameGrid> grid;
  engine::Handle<engine::ui::Label> title;
  engine::Handle<engine::SceneObject> solvedPanel;
  engine::Handle<engine::ui::Label> solvedText;

  void Show(std::size_t index);
  void ShowNext() { Show(levels.empty() ? 0 : (current_ + 1) % levels.size()); }
  [[nodiscard]] std::size_t Current() const { return current_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnLevelCompleted(const std::string& eventId, const Korb::EventPayload& data);

  std::vector<std::shared_ptr<Korb::Pintara::LevelSaveData>> saves_;
  std::vector<bool> solved_;
  std::size_t current_ = 0;
  bool registered_ = false;
};

}  // namespace app
