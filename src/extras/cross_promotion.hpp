#pragma once
// The "More games" panel: each time it opens it draws one of the promoted games at random (the
// same may come twice in a row), shows its icon and name in a gently rocking frame, and its button
// opens that game's store page. The first tap on each game is reported to analytics, once per
// installation, through the analytics manager (when there is one).
//
// A pick past the games the panel knows how to open (more icons than games) leaves the panel as it
// was, with no handler on the button.

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "extras/promoted_games.hpp"
#include "ui/popups/popup.hpp"

namespace extras {

class CrossPromotion final : public Korb::Popup {
 public:
  static constexpr float kRockSeconds = 0.75f;
  static constexpr float kRockDegrees = 10.0f;

  engine::Handle<engine::SceneObject> frame;
  engine::Handle<engine::ui::Image> currentIcon;
  engine::Handle<engine::ui::Label> gameText;
  engine::Handle<engine::ui::Button> buttonClick;
  std::vector<std::shared_ptr<engine::ui::Sprite>> gameIcons;
  std::vector<std::string> gameNames;
  /// The games the button can open, by position.
  std::vector<PromotedGame> games = PromotedGames();
  /// The game picked this time.
  int index = 0;
  /// The store link last opened.
  std::string gameURL;
  /// Seeds the draws (tests); none: a new seed every run.
  std::optional<std::uint32_t> seed;

  /// Opens the store page of the game at `position` and reports its first tap.
  void OpenGame(std::size_t position);

 protected:
  void Awake() override;
  void OnShowing(const Korb::EventPayload* inData) override;
  void OnHiding() override;

 private:
  void StartRocking();

  std::mt19937 random_;
  int clickListener_ = 0;
};

}  // namespace extras
