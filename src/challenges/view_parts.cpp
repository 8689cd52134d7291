/*
 * Builds the small theme pieces the challenge views are put together from. Each function makes an
 * object, hands it to the parent as a child and returns a reference to what it made, so callers
 * can adjust it further but do not own it.
 */
#include "challenges/view_parts.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"

namespace Korb::Pintara::challenge_views {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;

ui::Label& AddText(engine::SceneObject& parent, std::string name, std::string text, Theme::TextStyle style,
                   ui::Vec2 anchor, ui::Vec2 size, ui::Vec2 at, platform::Rgba color, ui::TextAlignment alignment) {
  engine::SceneObject* object = parent.AddChild(Theme::MakeText(std::move(name), std::move(text), style, color));
  // The anchor is a point of the parent, and the offset is measured from there: a label at {0, 1}
  // needs a negative y to sit below the top edge.
  ui::Pin(ui::RectOf(*object), anchor, size, at);
  auto& label = *object->GetComponent<ui::Label>();
  label.SetAlignment(alignment);
  return label;
}

engine::SceneObject& AddPill(engine::SceneObject& parent, std::string name, ui::Vec2 size, platform::Rgba color) {
  engine::SceneObject* pill = parent.AddChild(ui::MakeImage(std::move(name), color, Theme::ThemeArt::Get().pill));
  auto* image = pill->GetComponent<ui::Image>();
  // Slicing keeps the round ends in shape while the middle stretches to the width.
  image->SetType(ui::ImageType::Sliced);
  // Scales the ends with the height: a pill half as high as the art's kPillPixels gets 0.5.
  image->SetBorderScale(size.y / Theme::ThemeArt::kPillPixels);
  image->SetRaycastTarget(false);
  ui::Centre(ui::RectOf(*pill), size);
  return *pill;
}

engine::SceneObject& AddIconDisc(engine::SceneObject& parent, std::string name, Theme::Icon icon, platform::Rgba color,
                                 platform::Rgba iconColor, float size, float iconSize) {
  engine::SceneObject* disc = parent.AddChild(ui::MakeImage(std::move(name), color, Theme::ThemeArt::Get().disc));
  // The disc takes no taps itself, so it can sit on a button without blocking it.
  disc->GetComponent<ui::Image>()->SetRaycastTarget(false);
  ui::Centre(ui::RectOf(*disc), {size, size});
  engine::SceneObject* picture = disc->AddChild(Theme::MakeIcon("Icon", icon, iconColor, iconSize));
  // The disc's lip sits under it: the icon centres on the face above the lip.
  ui::Centre(ui::RectOf(*picture), {iconSize, iconSize}, {0, Theme::Shadow::kButtonLip * 0.5f});
  return *disc;
}

}  // namespace Korb::Pintara::challenge_views
