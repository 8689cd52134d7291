#pragma once
// Building interface trees in scene code. Each Make* returns a new unborn object with a LayoutRect
// (centred, 100 × 100 unless placed otherwise) and its component configured; attach it with
// AddChild / AddRoot, then place it with the anchor helpers.
//
//   SceneObject* panel = canvas->AddChild(ui::MakeImage("Panel", {0, 0, 0, 0.6f}));
//   ui::Stretch(ui::RectOf(*panel), 40, 40, 40, 40);
//   SceneObject* play = panel->AddChild(ui::MakeButton("Play", "Play"));
//   ui::Centre(ui::RectOf(*play), {600, 160}, {0, -200});
//   play->GetComponent<ui::Button>()->onClick.AddListener(*this, [this] { StartGame(); });

#include <memory>
#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/sprite.hpp"
#include "platform/geometry.hpp"

namespace engine::ui {

inline constexpr platform::Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::Rgba kBlack{0.0f, 0.0f, 0.0f, 1.0f};

/// An object with just a LayoutRect (a group of elements).
std::shared_ptr<SceneObject> MakeRect(std::string name);
/// A canvas whose root rectangle stretches over the window.
std::shared_ptr<SceneObject> MakeCanvas(std::string name, int sortOrder = 0);
/// An image; a solid rectangle without a sprite.
std::shared_ptr<SceneObject> MakeImage(std::string name, platform::Rgba color = kWhite,
                                       std::shared_ptr<Sprite> sprite = nullptr);
std::shared_ptr<SceneObject> MakeLabel(std::string name, std::string text, float fontSize = 48.0f,
                                       platform::Rgba color = kBlack);
/// An image with a button, and a child "Label" stretched over it (empty text: no label).
std::shared_ptr<SceneObject> MakeButton(std::string name, std::string text, float fontSize = 48.0f,
                                        platform::Rgba background = kWhite, platform::Rgba textColor = kBlack);

/// The object's LayoutRect, added when it has none.
LayoutRect& RectOf(SceneObject& object);

/// Stretches over the parent, inset by the given margins (canvas units).
void Stretch(LayoutRect& rect, float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
/// A fixed size, its centre at `position` from the parent's centre.
void Centre(LayoutRect& rect, Vec2 size, Vec2 position = {});
/// A fixed size pinned to a point of the parent (anchor and pivot both at `anchor`, e.g. {0, 1}
/// for the top-left corner), moved by `position`.
void Pin(LayoutRect& rect, Vec2 anchor, Vec2 size, Vec2 position = {});

}  // namespace engine::ui
