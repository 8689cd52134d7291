#pragma once
// An engine over the headless backend whose audio sources play through a HeadlessAudio on the
// backend's virtual clock, recording everything, so a test can hear what played and when.

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_device.hpp"
#include "platform/headless/headless_audio.hpp"
#include "support/engine_fixture.hpp"

namespace testing_support {

class AudioFixture : public EngineFixture {
 protected:
  AudioFixture()
      : audio_(std::make_unique<platform::HeadlessAudio>([this] { return backend_->RealSeconds(); })),
        installed_(engine::AudioDevice::Attach(*audio_)) {
    audio_->Record();
  }
  ~AudioFixture() override {
    engine_.reset();  // sources stop while the output is still installed
    installed_.End();
  }

  /// The recording sample at which the current frame's sounds start.
  [[nodiscard]] std::int64_t NowSample() const {
    return std::llround(backend_->RealSeconds() * platform::HeadlessAudio::kSampleRate);
  }

  /// A clip of `samples` at `value` each.
  static engine::AudioClip Flat(const char* name, std::size_t samples, float value = 0.5f) {
    return engine::AudioClip::FromSamples(name, std::vector<float>(samples, value));
  }

  std::unique_ptr<platform::HeadlessAudio> audio_;
  engine::AudioDevice::Installation installed_;
};

}  // namespace testing_support
