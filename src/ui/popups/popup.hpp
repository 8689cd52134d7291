#pragma once
// A dialog shown over the current screen (the level-complete panel, settings, reward notices).
// Every popup lives in the scene from the start, hidden; the popup manager opens it by id.
//
// Show hands it input values (read by OnShowing while it opens) and a callback; Hide hands the
// callback the cancelled flag (true from the back key) and output values, before the hide
// animation starts. The show animation is a fade, or a zoom (the container scaled on a curve while
// the popup fades in); the hide is always a fade from full opacity. Only a hidden popup can be
// shown, so one still fading out cannot be reopened until its fade ends; a hide of a hidden or
// hiding popup is ignored, and the callback never runs twice. All of it runs on game time.
//
//   State: Hidden -Show-> Showing -(animation ends)-> Shown -Hide-> Hidding -(fade ends)-> Hidden
//          (a Hide while Showing stops the show animation where it is)
//
// The container (animContainer) is centred in what the screen leaves free: between the notch and
// the home bar, and clear of a banner's room (Korb::BannerSpace), moved again whenever that room
// changes while the popup is up; the dim still covers the whole window.

#include <cstdint>
#include <string>

#include "core/events/event_data.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/animation_curve.hpp"
#include "engine/ui/layout_rect.hpp"
#include "ui/animation/ui_component_base.hpp"
#include "ui/popups/popup_service.hpp"

namespace Korb {

class Popup : public UIComponentBase {
 public:
  enum class AnimType : std::uint8_t { Fade = 0, Zoom = 1 };
  enum class State : std::uint8_t { Shown = 0, Hidden = 1, Showing = 2, Hidding = 3 };

  /// Whether the back key may close it (a popup that refuses still takes the key).
  bool canAndroidBackClosePopup = true;
  float animDuration = 0.25f;
  AnimType animType = AnimType::Fade;
  /// The zoom's scale curve (over 0..1).
  engine::ui::AnimationCurve animCurve = engine::ui::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  /// The child the zoom scales.
  engine::Handle<engine::ui::LayoutRect> animContainer;

  [[nodiscard]] bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }
  [[nodiscard]] State GetState() const { return state_; }

  /// Hides it at once, with no animation (the manager calls it at start-up).
  virtual void Initialize();
  /// True when it was hidden and now starts showing; false (and nothing stored) otherwise.
  bool Show() { return Show(nullptr, nullptr); }
  bool Show(const EventPayload* inData, PopupClosed callback);
  void Hide(bool cancelled) { Hide(cancelled, nullptr); }
  void Hide(bool cancelled, const EventPayload* outData);
  /// Closes as not cancelled with one output value, the action to take ("next_level", ...).
  void HideWithAction(std::string action);

 protected:
  /// Reads the input values while opening; `inData` may be null.
  virtual void OnShowing(const EventPayload* /*inData*/) {}
  /// The base leaves the manager's list of open popups; an override calls it.
  virtual void OnHiding();

  void Start() override;

 private:
  /// Moves the container's centre to the middle of the free part of the screen.
  void CentreInFreeScreen();

  State state_ = State::Hidden;
  PopupClosed callback_;
  bool authoredKnown_ = false;
  float authoredY_ = 0.0f;  // the container's anchored y as the view placed it
  int bannerListener_ = 0;
};

}  // namespace Korb
