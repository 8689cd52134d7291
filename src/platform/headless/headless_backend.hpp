#pragma once
// The backend of tests, end-to-end scenarios, benchmarks and the --headless program: no window, a
// virtual clock that steps one fixed frame per EndFrame as fast as the machine goes, events injected
// by the caller, and an offscreen renderer that can write PNG screenshots. SIGINT / SIGTERM (once
// InstallQuitSignalHandlers ran) arrive as one Quit event.

#include <deque>
#include <memory>

#include "platform/backend.hpp"

namespace platform {

class HeadlessBackend final : public Backend {
 public:
  /// Draws into `renderer`; pass a NullRenderer where pixels do not matter.
  explicit HeadlessBackend(std::unique_ptr<Renderer> renderer);
  /// Draws with the software renderer at `size` pixels.
  static std::unique_ptr<HeadlessBackend> WithSoftwareRenderer(SizeI size);
  /// Draws nothing.
  static std::unique_ptr<HeadlessBackend> WithNullRenderer(SizeI size);

  [[nodiscard]] bool IsHeadless() const override { return true; }
  [[nodiscard]] std::string Name() const override { return "headless"; }
  void PollEvents(std::vector<InputEvent>& out) override;
  Renderer& GetRenderer() override { return *renderer_; }
  [[nodiscard]] double RealSeconds() const override { return seconds_; }
  void EndFrame(int targetFrameRate) override;

  /// Delivered at the next PollEvents, in order.
  void Inject(const InputEvent& event) { pending_.push_back(event); }
  void InjectPointer(InputEvent::Type type, float x, float y, int pointerId = 0);
  void InjectKey(KeyCode key);  // a press and its release
  /// Moves the virtual clock on without a frame: models a stall or real time passing.
  void AdvanceRealTime(double seconds) { seconds_ += seconds; }
  /// The step of one frame when no frame cap is set (the cap's period otherwise).
  void SetUncappedFrameSeconds(double seconds) { uncappedFrameSeconds_ = seconds; }

 private:
  std::unique_ptr<Renderer> renderer_;
  std::deque<InputEvent> pending_;
  double seconds_ = 0.0;
  double uncappedFrameSeconds_ = 1.0 / 60.0;
  bool quitSignalDelivered_ = false;
};

}  // namespace platform
