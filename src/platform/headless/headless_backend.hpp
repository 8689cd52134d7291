#pragma once
// The backend of tests, end-to-end scenarios, benchmarks and the --headless program: no window, a
// virtual clock that steps one fixed frame per EndFrame as fast as the machine goes, events injected
// by the caller, and an offscreen renderer that can write PNG screenshots. SIGINT / SIGTERM (once
// InstallQuitSignalHandlers ran) arrive as one Quit event.
//
// A phone's notch and home bar can be simulated (SetSafeArea, the program's --safe-area). Links the
// game opens are not opened: they are kept (OpenedUrls) and, once RecordLinksIn named a file (the
// program puts it in the data folder), written there one a line.

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
  [[nodiscard]] bool HasEventWaiting() override;
  Renderer& GetRenderer() override { return *renderer_; }
  [[nodiscard]] double RealSeconds() const override { return seconds_; }
  void EndFrame(int targetFrameRate) override;
  [[nodiscard]] SafeAreaInsets SafeArea() const override { return safeArea_; }
  bool OpenUrl(const std::string& url, std::string& error) override;

  /// How far the simulated notch, corners and bars reach in from each edge (output pixels).
  void SetSafeArea(SafeAreaInsets insets) { safeArea_ = insets; }
  /// Every link opened since the backend was made, in order.
  [[nodiscard]] const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  /// From now on each opened link is added to `file` (written whole each time, as every file the
  /// program writes); what the file held before stays at its top.
  void RecordLinksIn(std::filesystem::path file);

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
  SafeAreaInsets safeArea_;
  std::vector<std::string> openedUrls_;
  std::filesystem::path linkFile_;
  std::string linkFileText_;  // what the file holds: its old text and this run's links
};

}  // namespace platform
