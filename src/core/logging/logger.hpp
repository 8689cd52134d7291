#pragma once
// The on-screen log: a text label in the scene that shows what the game logs through it, and every
// error anyone logs, newest at the bottom. Warnings and errors can be coloured.
//
//   Korb::Logger::Log("Shop", "opened");          // "[Shop] opened" to the log, and to the label
//   Korb::Logger::LogError("Shop", "no items");   // coloured with errorColor when enableTextColor
//
// The label shows errors from the whole log (from any thread: they reach it at the next frame)
// besides its own lines, so it is only as discreet as the log: nothing secret is ever logged. It
// keeps the last kShownLines lines. Log, LogWarning and LogError belong to the main thread; other
// threads write to engine::Log. With no error waiting it asks for no frames; an error logged on
// another thread wakes the engine's loop.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/label.hpp"
#include "platform/geometry.hpp"

namespace Korb {

class Logger : public engine::Component {
 public:
  static constexpr std::size_t kShownLines = 100;

  engine::Handle<engine::ui::Label> logText;  // optional
  bool enableTextColor = false;
  platform::Rgba warningColor{1.0f, 1.0f, 1.0f, 1.0f};
  platform::Rgba errorColor{1.0f, 1.0f, 1.0f, 1.0f};

  /// The registered logger, else the first in the scene (which is then registered), else null.
  [[nodiscard]] static Logger* Instance();

  /// "[tag] message" to the log at info level and to the registered logger's label.
  static void Log(std::string_view tag, std::string_view message);
  static void LogWarning(std::string_view tag, std::string_view message);
  static void LogError(std::string_view tag, std::string_view message);

  /// "<color=#RRGGBBAA>text</color>".
  [[nodiscard]] static std::string Colored(std::string_view text, platform::Rgba color);

 protected:
  void Awake() override;
  void Update() override;
  [[nodiscard]] bool KeepsFramesComing() const override;
  void OnDestroy() override;

 private:
  // What the log's subscription hands over, from whichever thread logs.
  struct Inbox {
    std::mutex mutex;
    std::vector<std::string> errors;
  };

  static void Write(engine::LogLevel level, std::string_view tag, std::string_view message);
  void Register();
  void Append(const std::string& text);

  std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
  int subscription_ = 0;
};

}  // namespace Korb
