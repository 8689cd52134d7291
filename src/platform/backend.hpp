#pragma once
// What the engine needs from the machine it runs on: a frame clock, events, a renderer, the safe area,
// and a way to open a web link.

#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/input_event.hpp"
#include "platform/renderer.hpp"
#include "platform/safe_area.hpp"

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;

  [[nodiscard]] virtual bool IsHeadless() const = 0;
  [[nodiscard]] virtual std::string Name() const = 0;

  /// Appends every event that arrived since the last call.
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;

  virtual Renderer& GetRenderer() = 0;

  /// Seconds since the backend started. Monotonic; virtual (fixed steps) in the headless backend.
  [[nodiscard]] virtual double RealSeconds() const = 0;

  /// Shows the frame just drawn and waits until the next one is due under the frame cap
  /// (0 = uncapped). The headless backend advances its virtual clock by one fixed frame instead.
  /// A window shows a frame only when it differs from the one on the screen (or the window needs
  /// its picture again); otherwise it leaves the screen as it is.
  virtual void EndFrame(int targetFrameRate) = 0;

  /// The engine has nothing to do before `realSeconds` (RealSeconds' clock; infinity: nothing until
  /// an event): returns when an event is waiting for PollEvents or that time has come, whichever
  /// is first. A window sleeps; the headless backend, whose clock only frames move, and the
  /// browser, whose page calls the frames, return at once.
  virtual void WaitForEventUntil(double /*realSeconds*/) {}

  /// Any thread: a WaitForEventUntil under way, or the next one, returns at once. A window pushes an
  /// event of its own; the headless backend and the browser, which never sleep there, need nothing.
  virtual void Wake() {}

  /// Whether an event is waiting for PollEvents (a host that skips frames while nothing is due asks
  /// before it skips one).
  [[nodiscard]] virtual bool HasEventWaiting() { return true; }

  /// How far a notch, rounded corners or the system's bars reach into the output (see
  /// safe_area.hpp). A desktop window and the headless backend are safe all over; a phone's
  /// browser reports what its page measures.
  [[nodiscard]] virtual SafeAreaInsets SafeArea() const { return {}; }

  /// Hands a web link to the system's opener (the browser), which shows it outside the game. False,
  /// with the reason in `error`, when the link could not be handed over. The caller has checked
  /// the link (engine/ui/open_url.hpp); the headless backend records it instead of opening it.
  virtual bool OpenUrl(const std::string& /*url*/, std::string& error) {
    error = "this backend opens no links";
    return false;
  }
};

}  // namespace platform
