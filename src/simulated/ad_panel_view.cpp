/*
 * Builds the card shown by simulated full-screen ads and forms, and changes it afterwards through
 * handles. MakeFullScreenPanel lays the texts out from the top edge down and the buttons from the
 * bottom edge up, then fills the caller's FullScreenPanel. The setters go through those handles
 * and do nothing when the object behind one is gone, so they may be called after the panel was
 * destroyed.
 */
#include "simulated/ad_panel_view.hpp"

#include <utility>

#include "engine/ui/ui_builder.hpp"
#include "ui/theme/theme_builders.hpp"

namespace simulated {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;

constexpr float kPanelWidth = 900.0f;
constexpr float kTextWidth = 780.0f;

}  // namespace

void FullScreenPanel::SetNote(std::string text) const {
  if (ui::Label* label = note.Get()) label->SetText(std::move(text));
}

void FullScreenPanel::SetCountdown(std::string text) const {
  if (ui::Label* label = countdown.Get()) label->SetText(std::move(text));
}

// An index past the last button is ignored, because Button returns null for it.
void FullScreenPanel::ShowButton(std::size_t index, bool shown) const {
  if (engine::SceneObject* button = Button(index)) button->SetActive(shown);
}

void FullScreenPanel::Show(bool shown) const {
  if (engine::SceneObject* object = root.Get()) object->SetActive(shown);
}

std::shared_ptr<engine::SceneObject> MakeFullScreenPanel(std::string name, std::string badge, std::string title,
                                                         std::string note, const std::vector<PanelButton>& buttons,
                                                         FullScreenPanel& panel) {
  // The dim takes every tap while the ad is up, as a full-screen ad does.
  auto shade = Theme::MakeScrim(std::move(name));
  engine::SceneObject* card = shade->AddChild(Theme::MakePanel("Panel"));
  const float pad = Theme::Spacing::kPanelPadding;
  const float buttonsHeight = static_cast<float>(buttons.size()) * (Theme::Size::kButtonHeight + Theme::Spacing::kM);
  // The numbers are the heights of badge, title, note and countdown, and must match the sizes
  // pinned below, or the texts run into the buttons. Each button brings one kM gap, so the topmost
  // one keeps its distance from the countdown.
  const float height = pad + 50 + Theme::Spacing::kS + 110 + 150 + 160 + buttonsHeight + pad;
  ui::Centre(ui::RectOf(*card), {kPanelWidth, height});

  // `top` is the offset from the card's upper edge and grows more negative: the badge sits at
  // -pad, the title at -(pad + 50 + kS).
  float top = -pad;
  engine::SceneObject* badgeText =
      card->AddChild(Theme::MakeText("Badge", std::move(badge), Theme::TextStyle::Caption, Theme::Palette::kGold));
  ui::Pin(ui::RectOf(*badgeText), {0.5f, 1.0f}, {kTextWidth, 50}, {0, top});
  top -= 50 + Theme::Spacing::kS;
  engine::SceneObject* titleText = card->AddChild(Theme::MakeTitle("Title", std::move(title)));
  ui::Pin(ui::RectOf(*titleText), {0.5f, 1.0f}, {kTextWidth, 110}, {0, top});
  top -= 110;
  engine::SceneObject* noteText =
      card->AddChild(Theme::MakeText("Note", std::move(note), Theme::TextStyle::Body, Theme::Palette::kTextSecondary));
  ui::Pin(ui::RectOf(*noteText), {0.5f, 1.0f}, {kTextWidth, 150}, {0, top});
  // A long note (the consent form's) runs down into the count-down's room, never up into the title.
  if (auto* label = noteText->GetComponent<ui::Label>()) {
    label->SetWrap(true);
    label->SetAlignment(ui::TextAlignment::UpperCenter);
  }
  top -= 150;
  // Starts empty; its room is reserved all the same, so a later SetCountdown moves nothing.
  engine::SceneObject* countdown = card->AddChild(Theme::MakeText("Countdown", "", Theme::TextStyle::Heading));
  ui::Pin(ui::RectOf(*countdown), {0.5f, 1.0f}, {kTextWidth, 160}, {0, top});

  float bottom = pad;
  std::vector<engine::SceneObject*> made;
  // Walked backwards because stacking starts at the foot: of two buttons the second is placed
  // first, at `pad`, and the first lands one button height plus kM above it.
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
    engine::SceneObject* button = card->AddChild(it->primary ? Theme::MakePrimaryButton(it->name, it->text)
                                                             : Theme::MakeSecondaryButton(it->name, it->text));
    ui::Pin(ui::RectOf(*button), {0.5f, 0.0f}, {Theme::Size::kButtonWidth, Theme::Size::kButtonHeight}, {0, bottom});
    bottom += Theme::Size::kButtonHeight + Theme::Spacing::kM;
    // Inserting at the front undoes the reverse walk, so Button(0) is the first button given.
    made.insert(made.begin(), button);
  }

  panel.root = shade.get();
  panel.title = titleText->GetComponent<ui::Label>();
  panel.note = noteText->GetComponent<ui::Label>();
  panel.countdown = countdown->GetComponent<ui::Label>();
  // Drops handles from an earlier build, which would otherwise shift the indices when `panel` is
  // used again.
  panel.buttons.clear();
  for (engine::SceneObject* button : made) panel.buttons.emplace_back(button);
  // Hidden until Show(true).
  shade->SetActive(false);
  return shade;
}

}  // namespace simulated
