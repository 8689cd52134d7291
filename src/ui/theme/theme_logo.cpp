#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/theme/theme_builders.hpp"

namespace Korb::Theme {
namespace {

namespace ui = engine::ui;
using engine::SceneObject;

constexpr platform::Rgba kBlue{0.204f, 0.471f, 0.941f, 1.0f};  // the board's first two line colours
constexpr platform::Rgba kRed{0.922f, 0.200f, 0.220f, 1.0f};
constexpr float kCell = 88.0f;
constexpr float kDot = 58.0f;
constexpr float kStroke = 30.0f;

// A pill (round-ended shape) of `size` centred at `at`, in `color`.
void AddPill(SceneObject& parent, const char* name, platform::Rgba color, ui::Vec2 size, ui::Vec2 at) {
  SceneObject* pill = parent.AddChild(ui::MakeImage(name, color, ThemeArt::Get().pill));
  auto* image = pill->GetComponent<ui::Image>();
  image->SetType(ui::ImageType::Sliced);
  image->SetBorderScale(std::min(size.x, size.y) / ThemeArt::kPillPixels);
  ui::Centre(ui::RectOf(*pill), size, at);
}

// A line through cell centres (grid units from the middle): straight strokes, round joints, and
// its end points as dots.
void AddLine(SceneObject& mark, const char* name, platform::Rgba color, const std::vector<ui::Vec2>& cells) {
  for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
    const ui::Vec2 a{cells[i].x * kCell, cells[i].y * kCell};
    const ui::Vec2 b{cells[i + 1].x * kCell, cells[i + 1].y * kCell};
    const bool across = std::abs(b.x - a.x) > std::abs(b.y - a.y);
    const ui::Vec2 size = across ? ui::Vec2{std::abs(b.x - a.x), kStroke} : ui::Vec2{kStroke, std::abs(b.y - a.y)};
    SceneObject* stroke = mark.AddChild(ui::MakeImage(name, color));
    ui::Centre(ui::RectOf(*stroke), size, {(a.x + b.x) / 2, (a.y + b.y) / 2});
  }
  for (std::size_t i = 1; i + 1 < cells.size(); ++i) {
    AddPill(mark, name, color, {kStroke, kStroke}, {cells[i].x * kCell, cells[i].y * kCell});
  }
  for (const ui::Vec2 end : {cells.front(), cells.back()}) {
    AddPill(mark, name, color, {kDot, kDot}, {end.x * kCell, end.y * kCell});
  }
}

}  // namespace

std::shared_ptr<SceneObject> MakeLogo(std::string name) {
  auto logo = ui::MakeRect(std::move(name));
  ui::Centre(ui::RectOf(*logo), {720, 560});
  SceneObject* mark = logo->AddChild(MakeCard("Mark", Palette::kSurface));
  ui::Pin(ui::RectOf(*mark), {0.5f, 1.0f}, {320, 320});
  // Two pairs joined as on the board: blue along the top and down, red down and along the bottom.
  AddLine(*mark, "Blue", kBlue, {{-1, 1}, {0, 1}, {1, 1}, {1, 0}});
  AddLine(*mark, "Red", kRed, {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}});
  SceneObject* word = logo->AddChild(MakeText("Name", "LUMORA", TextStyle::Display));
  ui::Pin(ui::RectOf(*word), {0.5f, 0.0f}, {720, 160});
  return logo;
}

}  // namespace Korb::Theme
