#include "game/screens/home_entries.hpp"

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/screens/entry_row.hpp"
#include "game/screens/main_screen.hpp"
#include "game/screens/view_helpers.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/metrics.hpp"
#include "ui/ui_ids.hpp"
#include "ui/widgets/fit_text_width.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;

constexpr std::size_t kFullRows = 2;    // up to this many entries, each is a full row
constexpr std::size_t kLargeTiles = 6;  // up to this many, tiles two to a row; more, three to a row

enum class EntryShape : std::uint8_t { Row, Tile, SmallTile };
constexpr float kRowGap = Theme::Spacing::kM;
constexpr float kTileGap = Theme::Spacing::kS;

// Pins `rect` to the top of its parent between two anchors, `top` below the parent's top edge.
void PlaceAt(ui::LayoutRect& rect, float anchorLeft, float anchorRight, float insetLeft, float insetRight, float top,
             float height) {
  rect.SetAnchors({anchorLeft, 1.0f}, {anchorRight, 1.0f});
  rect.SetPivot({0.0f, 1.0f});
  rect.SetSizeDelta({-(insetLeft + insetRight), height});
  rect.SetAnchoredPosition({insetLeft, -top});
}

// A full row as the entry was made: the icon well, the title over the caption. A tile: a smaller
// well and the title alone, centred, out to the tile's right edge and shrunk to fit on one line. A
// small tile (three to a row): the well at the top and the title under it, both centred.
void Arrange(engine::SceneObject& card, EntryShape shape) {
  constexpr float kTileWell = 96.0f;
  constexpr float kTileTextLeft = Theme::Spacing::kM + kTileWell + Theme::Spacing::kM;
  constexpr float kSmallWell = 72.0f;
  constexpr float kSmallIcon = 52.0f;
  engine::SceneObject* well = card.Find("IconWell");
  if (well != nullptr) {
    if (shape == EntryShape::Row) {
      ui::Pin(ui::RectOf(*well), {0, 0.5f}, {views::kEntryIconWell, views::kEntryIconWell}, {Theme::Spacing::kL, 0});
    } else if (shape == EntryShape::Tile) {
      ui::Pin(ui::RectOf(*well), {0, 0.5f}, {kTileWell, kTileWell}, {Theme::Spacing::kM, 0});
    } else {
      ui::Pin(ui::RectOf(*well), {0.5f, 1.0f}, {kSmallWell, kSmallWell}, {0, -Theme::Spacing::kS});
    }
    if (engine::SceneObject* icon = well->Find("Icon")) {
      const float size = shape == EntryShape::SmallTile ? kSmallIcon : Theme::Size::kIcon;
      ui::Centre(ui::RectOf(*icon), {size, size});
    }
  }
  engine::SceneObject* titleObject = card.Find("Title");
  if (titleObject == nullptr) return;
  ui::LayoutRect& title = ui::RectOf(*titleObject);
  auto& label = views::LabelOf(*titleObject);
  if (shape == EntryShape::Row) {
    ui::Pin(title, {0, 0.5f}, {views::kEntryTextWidth, 70}, {views::kEntryTextLeft, 28});
    label.SetAlignment(ui::TextAlignment::LowerLeft);
    return;
  }
  auto* fit = titleObject->GetComponent<Korb::FitTextWidth>();
  if (fit == nullptr) fit = &titleObject->AddComponent<Korb::FitTextWidth>();
  fit->maxFontSize = Theme::TypeScale::kButton;
  if (shape == EntryShape::Tile) {
    label.SetAlignment(ui::TextAlignment::MiddleLeft);
    title.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    title.SetPivot({0.0f, 0.5f});
    title.SetSizeDelta({-(kTileTextLeft + Theme::Spacing::kS), 70});
    title.SetAnchoredPosition({kTileTextLeft, 0});
    fit->minFontSize = Theme::TypeScale::kCaption;
    return;
  }
  label.SetAlignment(ui::TextAlignment::MiddleCenter);
  title.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  title.SetPivot({0.5f, 0.0f});
  title.SetSizeDelta({-2 * Theme::Spacing::kS, 44});
  title.SetAnchoredPosition({0, Theme::Spacing::kXs});
  fit->minFontSize = Theme::TypeScale::kSmall;
}

}  // namespace

engine::SceneObject& HomeEntries::Add(HomeEntry entry) {
  engine::SceneObject* card = Object().AddChild(
      views::MakeEntryRow(std::move(entry.name), entry.icon, std::move(entry.title), std::move(entry.caption)));
  if (entry.onTap) {
    // The listener belongs to this area, so a tap after the home screen is gone calls nothing.
    card->GetComponent<ui::Button>()->onClick.AddListener(*this, std::move(entry.onTap));
  }
  entries_.emplace_back(card);
  Layout();
  return *card;
}

void HomeEntries::Layout() {
  const EntryShape shape = entries_.size() <= kFullRows     ? EntryShape::Row
                           : entries_.size() <= kLargeTiles ? EntryShape::Tile
                                                            : EntryShape::SmallTile;
  const bool rows = shape == EntryShape::Row;
  const std::size_t perRow = rows ? 1 : (shape == EntryShape::Tile ? 2 : 3);
  const std::size_t rowCount = (entries_.size() + perRow - 1) / perRow;
  const float rowHeight = rows ? kRowHeight : (rowCount > kRoomyTileRows ? kCompactTileHeight : kTileHeight);
  const float gap = rows ? kRowGap : kTileGap;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    engine::SceneObject* card = entries_[i].Get();
    if (card == nullptr) continue;
    const std::size_t row = i / perRow;
    const std::size_t column = i % perRow;
    const float top = static_cast<float>(row) * (rowHeight + gap);
    // Each column's share of the width, less its part of the gaps, so every tile is as wide.
    const auto columns = static_cast<float>(perRow);
    const auto c = static_cast<float>(column);
    const float left = c / columns;
    const float right = (c + 1.0f) / columns;
    const float insetLeft = gap * c / columns;
    const float insetRight = gap * (columns - 1.0f - c) / columns;
    PlaceAt(ui::RectOf(*card), left, right, insetLeft, insetRight, top, rowHeight);
    // A tile has room for its icon and title; the caption and the chevron are for full rows.
    for (const char* part : {"Caption", "Chevron"}) {
      if (engine::SceneObject* piece = card->Find(part)) piece->SetActive(rows);
    }
    Arrange(*card, shape);
  }
  const float height =
      static_cast<float>(rowCount) * rowHeight + static_cast<float>(rowCount > 0 ? rowCount - 1 : 0) * gap;
  if (auto* element = Object().GetComponent<ui::LayoutElement>()) element->SetPreferredHeight(height);
}

engine::SceneObject* AddHomeEntry(Korb::SceneParts& parts, HomeEntry entry) {
  HomeEntries* entries = nullptr;
  for (const engine::Handle<Korb::Screen>& screen : parts.screens.screens) {
    if (!screen || screen->id != Korb::ScreenIds::kMain) continue;
    if (engine::SceneObject* area = screen->Object().Find("Column/Entries"))
      entries = area->GetComponent<HomeEntries>();
  }
  if (entries == nullptr) {
    engine::Log::Error("[MainScreen] No home screen to add the entry \"{}\" to", entry.title);
    return nullptr;
  }
  return &entries->Add(std::move(entry));
}

}  // namespace Korb::Pintara
