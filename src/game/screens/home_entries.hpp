#pragma once
// The entries of the home screen's modes, under the level card. The classic game adds "Level List"
// and "Free Play"; every feature with a mode of its own adds its entry from its Install (which runs
// after the game's), so the home screen never names the features above it:
//
//   Korb::Pintara::AddHomeEntry(parts, {"Daily", Theme::Icon::Calendar, "Daily", "A new puzzle every day",
//                                       [] { ... }});
//
// While there are two entries each is a row the width of the column, with its caption; with more
// they become tiles, two to a row, showing the icon and the title, so six modes fit on a phone; from
// seven on, three to a row, the icon over the title, so nine still fit in three rows (and more, in
// tiles a finger high).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "ui/theme/theme_art.hpp"

namespace Korb {
struct SceneParts;
}

namespace Korb::Pintara {

struct HomeEntry {
  /// The object's name, for paths: "Canvas/MainScreen/Column/Entries/<name>".
  std::string name;
  Korb::Theme::Icon icon = Korb::Theme::Icon::Play;
  std::string title;
  std::string caption;
  /// What a tap does; called on the main thread, never after the home screen is gone.
  std::function<void()> onTap;
};

/// The area the entries are laid out in ("Entries", in the home screen's column).
class HomeEntries final : public engine::Component {
 public:
  static constexpr float kRowHeight = 176.0f;
  /// Tiles are lower and closer, so three rows of them leave the level card its room on a phone
  /// with a notch and a home bar.
  static constexpr float kTileHeight = 136.0f;
  /// A fourth row of tiles (seven modes or more) makes every tile a finger's height, no more.
  static constexpr float kCompactTileHeight = 120.0f;
  static constexpr std::size_t kRoomyTileRows = 3;

  /// Adds the entry's card (a button) and lays out every entry again; returns the card, for a
  /// feature that shows more on it (a progress bar).
  engine::SceneObject& Add(HomeEntry entry);
  [[nodiscard]] std::size_t Count() const { return entries_.size(); }

 private:
  void Layout();
  std::vector<engine::Handle<engine::SceneObject>> entries_;
};

/// Adds `entry` to the home screen of the scene being built; the home screen must be built already
/// (the classic game's Install builds it). Logs an error and returns null when it is not.
engine::SceneObject* AddHomeEntry(Korb::SceneParts& parts, HomeEntry entry);

}  // namespace Korb::Pintara
