/*
 * Builds the rank card and connects it to the RankManager. MakeRankView only lays out the parts
 * and notes the badge and labels in a RankView; its Start passes them on, and from then on the
 * manager writes to them directly. The manager has one handle for each display, so a second view
 * takes over from the first.
 */
#include "game/rank/rank_view.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/rank/rank_manager.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"
#include "ui/widgets/fit_text_width.hpp"

namespace Korb::Pintara {

namespace ui = engine::ui;
using Korb::Theme::Palette;
using Korb::Theme::TextStyle;

void RankView::Start() {
  RankManager* ranks = RankManager::Exists() ? RankManager::Instance() : nullptr;
  if (ranks == nullptr) return;
  ranks->currentIQImage = badge.Get();
  ranks->currentIQText = rankName.Get();
  ranks->nextIQText = nextRank.Get();
  // The manager may have drawn before these handles were set, so the card asks for its texts and
  // badge itself.
  ranks->SetIQ_Image_Text();
  ranks->IQ_Image_Current_Anim();
}

std::shared_ptr<engine::SceneObject> MakeRankView(std::string name) {
  auto view = Korb::Theme::MakeCard(std::move(name));
  ui::Centre(ui::RectOf(*view), {720, 220});
  auto& button = view->AddComponent<ui::Button>();
  button.onClick.AddListener(button, [] { Korb::PopupOpeners::Get().ShowPopup(Korb::PopupIds::kUserIq); });
  auto& rank = view->AddComponent<RankView>();

  // The bob moves the badge inside this slot, so the slot keeps its place. On a card 220 high it
  // is 220 - 20 = 200 high, and 200 wide.
  engine::SceneObject* slot = view->AddChild(ui::MakeRect("BadgeSlot"));
  ui::RectOf(*slot).SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  ui::RectOf(*slot).SetPivot({0.0f, 0.5f});
  ui::RectOf(*slot).SetSizeDelta({200, -20});
  ui::RectOf(*slot).SetAnchoredPosition({16, 0});
  engine::SceneObject* icon = slot->AddChild(ui::MakeImage("Badge"));
  ui::Stretch(ui::RectOf(*icon));
  auto* image = icon->GetComponent<ui::Image>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  rank.badge = image;

  engine::SceneObject* caption =
      view->AddChild(Korb::Theme::MakeText("Caption", "IQ RANK", TextStyle::Small, Palette::kTextSecondary));
  engine::SceneObject* title = view->AddChild(Korb::Theme::MakeText("Name", "", TextStyle::Heading));
  engine::SceneObject* next =
      view->AddChild(Korb::Theme::MakeText("Next", "", TextStyle::Caption, Palette::kAccentBright));
  // Beside the badge, over the rest of the width: caption, name and next rank, top to bottom.
  auto place = [](engine::SceneObject& text, float height, float anchorY) {
    ui::LayoutRect& rect = ui::RectOf(text);
    rect.SetAnchors({0.0f, anchorY}, {1.0f, anchorY});
    rect.SetPivot({0.0f, 0.5f});
    // The anchors span the card, so 250 is taken off its width: at 720 the text is 470 wide and
    // runs from 230 to 700, clear of the badge slot that ends at 216.
    rect.SetSizeDelta({-250.0f, height});
    rect.SetAnchoredPosition({230.0f, 0.0f});
    text.GetComponent<ui::Label>()->SetAlignment(ui::TextAlignment::MiddleLeft);
  };
  place(*caption, 50.0f, 0.80f);
  place(*title, 80.0f, 0.55f);
  place(*next, 50.0f, 0.22f);
  rank.rankName = title->GetComponent<ui::Label>();
  title->AddComponent<Korb::FitTextWidth>().maxFontSize = Korb::Theme::TypeScale::kHeading;
  rank.nextRank = next->GetComponent<ui::Label>();
  return view;
}

}  // namespace Korb::Pintara
