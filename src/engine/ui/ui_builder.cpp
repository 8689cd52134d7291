/*
 * Builds small interface objects and places their rectangles. The makers layer on each other: a
 * button starts as an image, an image or label as a bare rectangle, while a canvas is put together
 * directly and stretched. Placement overwrites anchors, pivot, size and position together, so the
 * last placement call wins whole.
 */
#include "engine/ui/ui_builder.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace engine::ui {

std::shared_ptr<SceneObject> MakeRect(std::string name) {
  auto object = SceneObject::Make(std::move(name));
  object->AddComponent<LayoutRect>();
  return object;
}

std::shared_ptr<SceneObject> MakeCanvas(std::string name, int sortOrder) {
  auto object = SceneObject::Make(std::move(name));
  Stretch(object->AddComponent<LayoutRect>());
  object->AddComponent<Canvas>().SetSortOrder(sortOrder);
  return object;
}

std::shared_ptr<SceneObject> MakeImage(std::string name, platform::Rgba color, std::shared_ptr<Sprite> sprite) {
  auto object = MakeRect(std::move(name));
  auto& image = object->AddComponent<Image>();
  image.SetColor(color);
  image.SetSprite(sprite);
  return object;
}

std::shared_ptr<SceneObject> MakeLabel(std::string name, std::string text, float fontSize, platform::Rgba color) {
  auto object = MakeRect(std::move(name));
  auto& label = object->AddComponent<Label>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetColor(color);
  return object;
}

std::shared_ptr<SceneObject> MakeButton(std::string name, std::string text, float fontSize, platform::Rgba background,
                                        platform::Rgba textColor) {
  // No sprite is passed, so the background is a plain rectangle in the given colour.
  auto object = MakeImage(std::move(name), background);
  object->AddComponent<Button>();
  if (!text.empty()) {
    auto labelObject = SceneObject::Make("Label");
    Stretch(labelObject->AddComponent<LayoutRect>());
    auto& label = labelObject->AddComponent<Label>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(textColor);
    label.SetRaycastTarget(false);  // the button's image takes the pointer
    object->AddChild(std::move(labelObject));
  }
  return object;
}

LayoutRect& RectOf(SceneObject& object) {
  // Looked up first, so calling this repeatedly never adds a second rectangle.
  if (LayoutRect* rect = object.GetComponent<LayoutRect>()) return *rect;
  return object.AddComponent<LayoutRect>();
}

void Stretch(LayoutRect& rect, float left, float bottom, float right, float top) {
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetPivot({0.5f, 0.5f});
  // With the pivot centred, the offsets of the two edges split between position and size.
  rect.SetSizeDelta({-(left + right), -(bottom + top)});
  // Left 40 and right 10 in a parent 200 wide give a size delta of -50 and a position of 15: the
  // rectangle is 150 wide and runs from 40 to 190.
  rect.SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

void Centre(LayoutRect& rect, Vec2 size, Vec2 position) { Pin(rect, {0.5f, 0.5f}, size, position); }

void Pin(LayoutRect& rect, Vec2 anchor, Vec2 size, Vec2 position) {
  // With both anchors on one point the size delta is the size itself, whatever the parent
  // measures. Anchor {0, 1} with position {10, -10} puts the top-left corner 10 right of and 10
  // below the parent's.
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

}  // namespace engine::ui
