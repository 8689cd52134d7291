#pragma once
// The popup of all IQ ranks, the player's own among them: each time it opens, its list scrolls to
// the player's rank (a quarter of a second later, once the list is laid out).

#include "engine/core/handle.hpp"
#include "engine/core/objects.hpp"
#include "game/rank/rank_badge_artist.hpp"
#include "ui/lists/scroll_to_selection.hpp"
#include "ui/popups/popup.hpp"

namespace Korb::Pintara {

class UserIQPopup : public Korb::Popup {
 public:
  engine::Handle<Korb::ScrollToSelection> scroller;

 protected:
  void OnShowing(const Korb::EventPayload* inData) override {
    Popup::OnShowing(inData);
    if (auto* artist = engine::FindObjectOfType<RankBadgeArtist>()) artist->PaintAll();
    if (Korb::ScrollToSelection* scroll = scroller.Get()) scroll->GoToSelectedItem();
  }
};

}  // namespace Korb::Pintara
