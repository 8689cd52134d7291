#pragma once
// The audio output the engine's sources play through: the backend's, installed by the program for
// as long as it runs (tests install a HeadlessAudio on their own clock). The newest installation
// wins; when it ends the one before comes back. Without any, sources play nothing and read as not
// playing. Main thread only.
//
//   platform::HeadlessAudio audio([&] { return backend.RealSeconds(); });
//   engine::AudioDevice::Installation installed = engine::AudioDevice::Attach(audio);

#include <cstdint>

#include "platform/audio_output.hpp"

namespace engine {

class AudioDevice {
 public:
  /// Keeps an output installed while it lives; not copyable.
  class Installation {
   public:
    Installation() = default;
    ~Installation() { End(); }
    Installation(Installation&& other) noexcept : serial_(other.serial_) { other.serial_ = 0; }
    Installation& operator=(Installation&& other) noexcept;
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    /// Withdraws the output now.
    void End();

   private:
    friend class AudioDevice;
    explicit Installation(std::uint64_t serial) : serial_(serial) {}
    std::uint64_t serial_ = 0;
  };

  [[nodiscard]] static Installation Attach(platform::AudioOutput& output);

  /// The installed output, else one that plays nothing.
  [[nodiscard]] static platform::AudioOutput& Output();
  /// Which installation Output() is (0: none), so a source can tell that the output its voice plays
  /// on is gone.
  [[nodiscard]] static std::uint64_t OutputSerial();
  /// The output of that installation, or null once it has ended.
  [[nodiscard]] static platform::AudioOutput* Find(std::uint64_t serial);
};

}  // namespace engine
