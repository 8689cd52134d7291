/*
 * Keeps one record per pressed pointer in presses_ and turns raw press, move and release calls
 * into handler calls. Press creates the record and fixes its handlers, Move may turn it into a
 * drag, and Release, Cancel and CancelAll take it out of the list before they call any handler.
 * Handlers can therefore call back into the router: each method works on a record it holds itself,
 * not on the list.
 */
#include "engine/ui/pointer_router.hpp"

#include <algorithm>

#include "engine/ui/event_dispatch.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine::ui {

bool PointerRouter::Owns(int pointerId) const { return Find(pointerId) != nullptr; }

const PointerEventData* PointerRouter::Find(int pointerId) const {
  for (const auto& press : presses_) {
    if (press->data.pointerId == pointerId) return &press->data;
  }
  return nullptr;
}

// Removes the record and hands it to the caller, whose shared pointer keeps it alive while
// handlers run. Null when the pointer has no press.
std::shared_ptr<PointerRouter::Pressed> PointerRouter::Take(int pointerId) {
  auto found = std::find_if(presses_.begin(), presses_.end(),
                            [pointerId](const auto& press) { return press->data.pointerId == pointerId; });
  if (found == presses_.end()) return nullptr;
  std::shared_ptr<Pressed> press = *found;
  presses_.erase(found);
  return press;
}

void PointerRouter::Press(int pointerId, Vec2 position, const RaycastHit& hit, float dragThresholdPixels) {
  // A press of a pointer that is already down (its release got lost) ends the old one first.
  if (std::shared_ptr<Pressed> stale = Take(pointerId)) End(*stale);

  auto press = std::make_shared<Pressed>();
  PointerEventData& data = press->data;
  data.pointerId = pointerId;
  data.position = position;
  data.pressPosition = position;
  data.canClick = true;
  data.currentHit = hit.object;
  data.pressHit = hit.object;
  SceneObject* down = FindHandlerObject<IPointerDownHandler>(hit.object);
  SceneObject* click = FindHandlerObject<IPointerClickHandler>(hit.object);
  // A press on an object with just a click handler still gets a press object.
  data.pressObject = down != nullptr ? down : click;
  data.dragObject = FindHandlerObject<IDragHandler>(hit.object);
  press->upObject = FindHandlerObject<IPointerUpHandler>(hit.object);
  press->clickObject = click;
  press->thresholdPixels = dragThresholdPixels;
  // Listed before any handler runs, so a handler can already find or cancel this press. The local
  // pointer keeps data valid if it does.
  presses_.push_back(press);
  Deliver<IInitializePotentialDragHandler>(
      data.dragObject.Get(), "OnInitializePotentialDrag",
      [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
  Deliver<IPointerDownHandler>(down, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

bool PointerRouter::Scroll(Vec2 position, Vec2 delta, const RaycastHit& hit) {
  SceneObject* target = FindHandlerObject<IScrollHandler>(hit.object);
  if (target == nullptr) return false;
  // A throwaway event that never enters presses_; it keeps the default pointer id 0, the mouse.
  PointerEventData data;
  data.position = position;
  data.pressPosition = position;
  data.currentHit = hit.object;
  data.scrollDelta = delta;
  return Deliver<IScrollHandler>(target, "OnScroll", [&](IScrollHandler& h) { h.OnScroll(data); });
}

bool PointerRouter::Move(int pointerId, Vec2 position) {
  // A copy of the shared pointer, not a reference into the list: a handler below may cancel this
  // press and erase its entry.
  std::shared_ptr<Pressed> press;
  for (const auto& candidate : presses_) {
    if (candidate->data.pointerId == pointerId) press = candidate;
  }
  if (!press) return false;
  PointerEventData& data = press->data;
  data.delta = Vec2{position.x - data.position.x, position.y - data.position.y};
  data.position = position;

  SceneObject* drag = data.dragObject.Get();
  if (!data.dragging && drag != nullptr) {
    const float dx = position.x - data.pressPosition.x;
    const float dy = position.y - data.pressPosition.y;
    const float threshold = press->thresholdPixels;
    // Compares squares to avoid a root: with a threshold of 10, a move of 6 across and 8 down
    // gives 100 >= 100 and starts the drag. The distance is taken from the press position, so slow
    // moves add up.
    if (!data.useDragThreshold || dx * dx + dy * dy >= threshold * threshold) {
      if (SceneObject* up = press->upObject.Get(); up != nullptr && up != drag) {
        Deliver<IPointerUpHandler>(up, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Cleared so that Release or End does not send a second up to the same object.
        press->upObject.Reset();
        data.pressObject.Reset();
      }
      data.canClick = false;
      data.dragging = true;
      Deliver<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
  }
  // The move that starts a drag also reaches this point, so begin-drag is followed by a drag event
  // at once. A move without change sends none. The handle is read again because the begin handler
  // may have destroyed the object.
  if (data.dragging && (data.delta.x != 0.0f || data.delta.y != 0.0f)) {
    Deliver<IDragHandler>(data.dragObject.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
  }
  return true;
}

bool PointerRouter::Release(int pointerId, Vec2 position, const Raycaster& raycast) {
  std::shared_ptr<Pressed> press = Take(pointerId);
  if (!press) return false;
  PointerEventData& data = press->data;
  data.delta = Vec2{position.x - data.position.x, position.y - data.position.y};
  data.position = position;
  // The release's raycast sees the screen as it is before any handler of this release runs.
  SceneObject* click = press->clickObject.Get();
  SceneObject* releaseClick = nullptr;
  // An empty raycaster means no click, and a press that has turned into a drag skips the raycast
  // altogether.
  if (data.canClick && click != nullptr && raycast) {
    const RaycastHit hit = raycast(position);
    data.currentHit = hit.object;
    releaseClick = FindHandlerObject<IPointerClickHandler>(hit.object);
  }
  if (SceneObject* up = press->upObject.Get()) {
    Deliver<IPointerUpHandler>(up, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  }
  // Releasing over a child still clicks when the search upwards from it ends at the object found
  // at the press.
  if (releaseClick != nullptr && releaseClick == click) {
    Deliver<IPointerClickHandler>(click, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (data.dragging) {
    Deliver<IEndDragHandler>(data.dragObject.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.dragging = false;
  return true;
}

// Finishes a press that is already out of the list. It sends up before end-drag, as Release does,
// and clears canClick first so the handlers can see that no click will follow.
void PointerRouter::End(Pressed& press) {
  PointerEventData& data = press.data;
  data.canClick = false;
  if (SceneObject* up = press.upObject.Get()) {
    Deliver<IPointerUpHandler>(up, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  }
  if (data.dragging) {
    Deliver<IEndDragHandler>(data.dragObject.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.dragging = false;
}

void PointerRouter::Cancel(int pointerId) {
  if (std::shared_ptr<Pressed> press = Take(pointerId)) End(*press);
}

void PointerRouter::CancelAll() {
  // The list is moved out first, so a handler that presses or cancels does not disturb this loop;
  // a press it starts stays in presses_.
  std::vector<std::shared_ptr<Pressed>> presses = std::move(presses_);
  presses_.clear();
  for (const auto& press : presses) End(*press);
}

}  // namespace engine::ui
