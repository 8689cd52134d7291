#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace platform {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

int MixVolume(float volume) {
  if (std::isnan(volume)) return 0;
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// On the audio thread, on the channel's samples (16-bit mono) before they are mixed: the fade-in of
// a new voice, then the fade-out of a stopped one, after which the channel is silent until it
// expires.
void FadeEffect(int /*channel*/, void* stream, int length, void* data) {
  auto* fade = static_cast<SdlAudio::ChannelFade*>(data);
  auto* samples = static_cast<Sint16*>(stream);
  const int frames = length / static_cast<int>(sizeof(Sint16));
  const int startFrames = fade->startFrames.load(std::memory_order_acquire);
  int startDone = fade->startDone.load(std::memory_order_relaxed);
  const int stopFrames = fade->stopFrames.load(std::memory_order_acquire);
  int stopLeft = fade->stopLeft.load(std::memory_order_relaxed);
  if (startDone >= startFrames && stopFrames == 0) return;
  for (int frame = 0; frame < frames; ++frame) {
    float gain = 1.0f;
    if (startDone < startFrames) {
      gain = static_cast<float>(startDone) / static_cast<float>(startFrames);
      ++startDone;
    }
    if (stopFrames > 0) {
      gain *= static_cast<float>(stopLeft) / static_cast<float>(stopFrames);
      if (stopLeft > 0) --stopLeft;
    }
    samples[frame] = static_cast<Sint16>(std::lround(static_cast<float>(samples[frame]) * gain));
  }
  fade->startDone.store(startDone, std::memory_order_relaxed);
  fade->stopLeft.store(stopLeft, std::memory_order_relaxed);
}

void PauseChannel(int channel) {
  Mix_Pause(channel);
  // The mixer marks a pause with the tick count, so a pause in SDL's first millisecond (0) would
  // not hold; a millisecond later it does.
  if (Mix_Paused(channel) == 0 && Mix_Playing(channel) != 0) {
    SDL_Delay(1);
    Mix_Pause(channel);
  }
}

// The mixer's music stream: the voices it cannot play on channels. The mixer calls it under its
// lock, before it adds the channels, with the stream to write over.
void MixStream(void* data, Uint8* stream, int length) {
  static_cast<StreamMixer*>(data)->Mix(reinterpret_cast<Sint16*>(stream), length / static_cast<int>(sizeof(Sint16)));
}

}  // namespace

// A buffer as a channel plays it: the mixer reads the clip's own samples, which this keeps alive.
struct SdlAudio::Chunk {
  std::shared_ptr<const AudioBuffer> buffer;
  Mix_Chunk* chunk = nullptr;

  explicit Chunk(std::shared_ptr<const AudioBuffer> played) : buffer(std::move(played)) {
    // The mixer only reads a chunk's samples (effects run on a copy of them).
    chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(reinterpret_cast<const Uint8*>(buffer->samples.data())),
                              static_cast<Uint32>(buffer->samples.size() * sizeof(std::int16_t)));
  }
  ~Chunk() {
    if (chunk != nullptr) Mix_FreeChunk(chunk);  // halts any channel still playing it
  }
  Chunk(const Chunk&) = delete;
  Chunk& operator=(const Chunk&) = delete;
};

SdlAudio::SdlAudio(HeadlessAudio::Clock clock) : silent_(std::move(clock), "sdl/closed") {}

SdlAudio::~SdlAudio() { Close(); }

std::string SdlAudio::Name() const {
  if (!open_) return "sdl/closed (voices kept on the clock)";
  return fmt::format("sdl/{} Hz via {}", frequency_, driver_);
}

bool SdlAudio::Open(const SdlAudioOptions& options, std::string& error) {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = fmt::format("SDL's audio does not start: {}", SDL_GetError());
    return false;
  }
  const int changes = options.allowFrequencyChange ? SDL_AUDIO_ALLOW_FREQUENCY_CHANGE : 0;
  if (Mix_OpenAudioDevice(options.frequency, AUDIO_S16SYS, 1, options.chunkFrames, nullptr, changes) != 0) {
    error = fmt::format("the audio device does not open: {}", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // Channels play the clips' own samples and the fade effect reads them; only the rate may differ
  // from what was asked.
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS || channels != 1) {
    error = fmt::format("the mixer runs {} channels in format {:#x}, not 16-bit mono", channels, format);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  frequency_ = frequency;
  chunkFrames_ = options.chunkFrames;
  const char* driver = SDL_GetCurrentAudioDriver();
  driver_ = driver != nullptr ? driver : "unknown";
  const int allocated = Mix_AllocateChannels(kFirstChannels);
  channelOwners_.assign(static_cast<std::size_t>(allocated), kNoVoice);
  fades_.clear();
  for (int i = 0; i < allocated; ++i) fades_.push_back(std::make_unique<ChannelFade>());
  stream_ = std::make_unique<StreamMixer>(frequency);
  Mix_HookMusic(MixStream, stream_.get());

  std::vector<VoiceId> waiting;
  for (const auto& [id, voice] : voices_) waiting.push_back(id);
  for (const VoiceId id : waiting) {
    Voice& voice = voices_.at(id);
    if (!silent_.IsPlaying(voice.silent)) {
      voices_.erase(id);
      continue;
    }
    silent_.Stop(voice.silent);
    voice.silent = kNoVoice;
    if (StartOnDevice(id, voice)) {
      if (voice.paused && voice.channel >= 0) PauseChannel(voice.channel);
    } else {
      voice.silent = silent_.Play(voice.buffer, voice.volume, voice.loop);
      silent_.SetPaused(voice.silent, voice.paused);
    }
  }
  return true;
}

int SdlAudio::SoundingChannels() const {
  return open_ ? Mix_Playing(-1) + static_cast<int>(stream_->SoundingVoices()) : 0;
}

void SdlAudio::Close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HookMusic(nullptr, nullptr);
  std::erase_if(voices_, [](const auto& entry) { return entry.second.channel >= 0 || entry.second.streamed; });
  fading_.clear();
  stream_.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  channelOwners_.clear();
  fades_.clear();
  open_ = false;
  frequency_ = 0;
}

int SdlAudio::FreeChannel() {
  const auto count = static_cast<int>(channelOwners_.size());
  for (int channel = 0; channel < count; ++channel) {
    if (Mix_Playing(channel) != 0) continue;
    // Whatever played here has ended.
    const VoiceId previous = channelOwners_[static_cast<std::size_t>(channel)];
    if (previous != kNoVoice) voices_.erase(previous);
    channelOwners_[static_cast<std::size_t>(channel)] = kNoVoice;
    return channel;
  }
  if (count >= kMostChannels) return -1;
  const int allocated = Mix_AllocateChannels(count * 2);
  if (allocated <= count) return -1;
  channelOwners_.resize(static_cast<std::size_t>(allocated), kNoVoice);
  while (static_cast<int>(fades_.size()) < allocated) fades_.push_back(std::make_unique<ChannelFade>());
  return count;
}

bool SdlAudio::StartOnDevice(VoiceId id, Voice& voice) {
  if (voice.buffer->sampleRate != frequency_) {
    stream_->Start(id, voice.buffer, voice.volume, voice.loop, voice.paused);
    voice.streamed = true;
    return true;
  }
  std::erase_if(fading_, [](const Fading& fading) { return Mix_Playing(fading.channel) == 0; });
  auto chunk = std::make_shared<Chunk>(voice.buffer);
  if (chunk->chunk == nullptr) return false;
  const int channel = FreeChannel();
  if (channel < 0) return false;
  // The channel is idle, so its effect (if any) was dropped with its last chunk and nothing on the
  // audio thread reads the fade now.
  ChannelFade& fade = *fades_[static_cast<std::size_t>(channel)];
  fade.startFrames.store(static_cast<int>(std::lround(kStartFadeSeconds * frequency_)));
  fade.startDone.store(0);
  fade.stopLeft.store(0);
  fade.stopFrames.store(0);
  Mix_Volume(channel, MixVolume(voice.volume));
  Mix_RegisterEffect(channel, FadeEffect, nullptr, &fade);
  if (Mix_PlayChannel(channel, chunk->chunk, voice.loop ? -1 : 0) < 0) {
    Mix_UnregisterAllEffects(channel);
    return false;
  }
  channelOwners_[static_cast<std::size_t>(channel)] = id;
  voice.channel = channel;
  voice.chunk = std::move(chunk);
  return true;
}

VoiceId SdlAudio::Play(std::shared_ptr<const AudioBuffer> buffer, float volume, bool loop) {
  if (!buffer || buffer->samples.empty()) return kNoVoice;
  const VoiceId id = nextId_++;
  Voice voice;
  voice.buffer = std::move(buffer);
  voice.volume = volume;
  voice.loop = loop;
  if (!open_ || !StartOnDevice(id, voice)) {
    voice.silent = silent_.Play(voice.buffer, volume, loop);
    if (voice.silent == kNoVoice) return kNoVoice;
  }
  voices_.emplace(id, std::move(voice));
  return id;
}

void SdlAudio::Stop(VoiceId voice) {
  auto found = voices_.find(voice);
  if (found == voices_.end()) return;
  Voice& stopped = found->second;
  if (stopped.streamed) {
    stream_->Stop(voice);
  } else if (stopped.channel >= 0) {
    const int channel = stopped.channel;
    if (channelOwners_[static_cast<std::size_t>(channel)] == voice && Mix_Paused(channel) != 0) {
      // A paused channel neither mixes (so no fade would run) nor expires; it is silent already.
      Mix_HaltChannel(channel);
    } else if (channelOwners_[static_cast<std::size_t>(channel)] == voice && Mix_Playing(channel) != 0) {
      ChannelFade& fade = *fades_[static_cast<std::size_t>(channel)];
      const auto frames = static_cast<int>(std::lround(kStopFadeSeconds * frequency_));
      fade.stopLeft.store(frames, std::memory_order_relaxed);
      fade.stopFrames.store(frames, std::memory_order_release);
      // The mixer runs up to two mixes ahead of what is heard; the channel is silent by then.
      const double mixSeconds = static_cast<double>(chunkFrames_) / frequency_;
      Mix_ExpireChannel(channel, static_cast<int>(std::lround((kStopFadeSeconds + 2 * mixSeconds) * 1000)) + 10);
      fading_.push_back({channel, stopped.chunk});
    }
    channelOwners_[static_cast<std::size_t>(channel)] = kNoVoice;
  } else {
    silent_.Stop(stopped.silent);
  }
  voices_.erase(found);
}

bool SdlAudio::IsPlaying(VoiceId voice) {
  auto found = voices_.find(voice);
  if (found == voices_.end()) return false;
  const Voice& playing = found->second;
  bool sounding = false;
  if (playing.streamed) {
    sounding = stream_->IsSounding(voice);
  } else if (playing.channel >= 0) {
    sounding = open_ && channelOwners_[static_cast<std::size_t>(playing.channel)] == voice &&
               Mix_Playing(playing.channel) != 0;
  } else {
    sounding = silent_.IsPlaying(playing.silent);
  }
  if (!sounding) voices_.erase(found);
  return sounding;
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
  auto found = voices_.find(voice);
  if (found == voices_.end()) return;
  found->second.volume = volume;
  if (found->second.streamed) {
    stream_->SetVolume(voice, volume);
  } else if (found->second.channel >= 0) {
    Mix_Volume(found->second.channel, MixVolume(volume));
  } else {
    silent_.SetVolume(found->second.silent, volume);
  }
}

void SdlAudio::SetPaused(VoiceId voice, bool paused) {
  auto found = voices_.find(voice);
  if (found == voices_.end() || found->second.paused == paused) return;
  Voice& playing = found->second;
  playing.paused = paused;
  if (playing.streamed) {
    stream_->SetPaused(voice, paused);
    return;
  }
  if (playing.channel < 0) {
    silent_.SetPaused(playing.silent, paused);
    return;
  }
  const int channel = playing.channel;
  if (!open_ || channelOwners_[static_cast<std::size_t>(channel)] != voice) return;
  if (paused) {
    PauseChannel(channel);
    return;
  }
  // The effect is idle while the channel is paused, so the fade-in can be set again from here.
  fades_[static_cast<std::size_t>(channel)]->startDone.store(0, std::memory_order_release);
  Mix_Resume(channel);
}

}  // namespace platform
