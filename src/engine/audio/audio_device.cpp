/*
 * Attached outputs sit on a stack in order of attachment, and the last entry is the current one.
 * An Installation holds a serial, not a position, so installations may end in any order: with 1
 * and 2 attached, ending 1 leaves 2 current. The stack keeps plain pointers, so an output must
 * outlive its installation.
 */
#include "engine/audio/audio_device.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Installed {
  std::uint64_t serial;
  platform::AudioOutput* output;
};

std::vector<Installed>& Stack() {
  static std::vector<Installed> stack;
  return stack;
}

std::uint64_t& LastSerial() {
  static std::uint64_t serial = 0;
  return serial;
}

}  // namespace

AudioDevice::Installation& AudioDevice::Installation::operator=(Installation&& other) noexcept {
  if (this != &other) {
    // Without this the old serial would be overwritten and its entry could no longer be removed.
    End();
    serial_ = std::exchange(other.serial_, 0);
  }
  return *this;
}

void AudioDevice::Installation::End() {
  if (serial_ == 0) return;
  std::erase_if(Stack(), [this](const Installed& entry) { return entry.serial == serial_; });
  serial_ = 0;
}

AudioDevice::Installation AudioDevice::Attach(platform::AudioOutput& output) {
  // Serials start at 1, since 0 means none, and are not reused, so Find returns null for an ended
  // one.
  const std::uint64_t serial = ++LastSerial();
  Stack().push_back({serial, &output});
  return Installation(serial);
}

platform::AudioOutput& AudioDevice::Output() {
  static platform::SilentAudioOutput silent;
  return Stack().empty() ? static_cast<platform::AudioOutput&>(silent) : *Stack().back().output;
}

std::uint64_t AudioDevice::OutputSerial() { return Stack().empty() ? 0 : Stack().back().serial; }

platform::AudioOutput* AudioDevice::Find(std::uint64_t serial) {
  for (const Installed& entry : Stack()) {
    if (entry.serial == serial) return entry.output;
  }
  return nullptr;
}

}  // namespace engine
