/*
 * Keeps one registered Logger and feeds its label from two sides. Lines written through Log,
 * LogWarning and LogError go to the engine log and straight to the label; errors logged elsewhere
 * arrive through a subscription, wait in the inbox under its mutex, and are appended by Update on
 * a later frame. A thread-local flag keeps the logger's own errors from taking both paths.
 */
#include "core/logging/logger.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/log/log.hpp"

namespace Korb {
namespace {

engine::Handle<Logger>& Registered() {
  static engine::Handle<Logger> instance;
  return instance;
}

// Set while the logger writes its own line, so that its subscription does not show it twice.
thread_local bool gWritingOwnLine = false;

int Byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Logger* Logger::Instance() {
  if (!Registered()) {
    if (Logger* found = engine::FindObjectOfType<Logger>()) found->Register();
  }
  return Registered().Get();
}

void Logger::Awake() {
  Logger* current = Registered().Get();
  if (current == nullptr) {
    Register();
  } else if (current != this) {
    engine::Log::Warning("[Logger] There is more than one Logger in the scene.");
  }
}

void Logger::Register() {
  Registered().Reset(this);
  if (subscription_ != 0) return;
  // The callback holds the inbox weakly and not the logger itself, so a call that comes after the
  // logger is gone finds nothing to lock and drops the message.
  std::weak_ptr<Inbox> inbox = inbox_;
  subscription_ = engine::Log::Subscribe([inbox](engine::LogLevel level, const std::string& message) {
    if (level != engine::LogLevel::Error || gWritingOwnLine) return;
    if (const std::shared_ptr<Inbox> open = inbox.lock()) {
      {
        const std::lock_guard lock(open->mutex);
        open->errors.push_back(message);
      }
      // The mutex is released by now, so the woken loop can take it in KeepsFramesComing and
      // Update without waiting for this thread.
      engine::Engine::WakeCurrent();
    }
  });
}

void Logger::OnDestroy() {
  if (subscription_ != 0) engine::Log::Unsubscribe(subscription_);
  subscription_ = 0;
  // A duplicate logger that goes away must leave the registered one in place.
  if (Registered().Get() == this) Registered().Reset();
}

void Logger::Update() {
  std::vector<std::string> errors;
  {
    const std::lock_guard lock(inbox_->mutex);
    // Swapping keeps the lock short and lets the label work run without it; an error logged
    // meanwhile waits for the next Update.
    errors.swap(inbox_->errors);
  }
  for (const std::string& error : errors) Append(enableTextColor ? Colored(error, errorColor) : error);
}

bool Logger::KeepsFramesComing() const {
  const std::lock_guard lock(inbox_->mutex);
  return !inbox_->errors.empty();
}

std::string Logger::Colored(std::string_view text, platform::Rgba color) {
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", Byte(color.r), Byte(color.g), Byte(color.b),
                     Byte(color.a), text);
}

void Logger::Write(engine::LogLevel level, std::string_view tag, std::string_view message) {
  const std::string text = fmt::format("[{}] {}", tag, message);
  gWritingOwnLine = true;
  engine::Log::Write(level, text);
  gWritingOwnLine = false;
  Logger* logger = Registered().Get();
  if (logger == nullptr) return;
  if (level == engine::LogLevel::Info || !logger->enableTextColor) {
    logger->Append(text);
  } else {
    logger->Append(Colored(text, level == engine::LogLevel::Warning ? logger->warningColor : logger->errorColor));
  }
}

void Logger::Log(std::string_view tag, std::string_view message) { Write(engine::LogLevel::Info, tag, message); }
void Logger::LogWarning(std::string_view tag, std::string_view message) {
  Write(engine::LogLevel::Warning, tag, message);
}
void Logger::LogError(std::string_view tag, std::string_view message) { Write(engine::LogLevel::Error, tag, message); }

void Logger::Append(const std::string& text) {
  engine::ui::Label* label = logText.Get();
  if (label == nullptr) return;
  std::string shown = label->Text() + "\n" + text;
  // Only the last lines: a label that grows all session would be laid out again, whole, each time.
  std::size_t lines = static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '\n')) + 1;
  // With 101 lines, one pass moves the cut past the first newline and leaves 100. A message that
  // itself holds newlines counts as several lines.
  std::size_t cut = 0;
  while (lines > kShownLines) {
    cut = shown.find('\n', cut) + 1;
    --lines;
  }
  label->SetText(shown.substr(cut));
}

}  // namespace Korb
