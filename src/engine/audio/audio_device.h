#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace lanista {

// The sound card, with a pool of voices. The app opens it and hands it to the engine:
//   const auto audio = AudioDevice::Open();      Engine engine(scenes, {.audio = audio.get()});
// One may be open at a time.
class AudioDevice {
 public:
  static constexpr int kVoiceCount = 48;
  // Names one use of a voice. It goes stale, harmlessly, when the sound ends or loses its voice.
  using VoiceId = uint64_t;
  static constexpr VoiceId kNoVoice = 0;

  struct Mix {
    float gain = 1;
    float pitch = 1;
    // Where the sound lies from the listener, in his own space. Zero is inside his head.
    Vec3 direction{0};
  };

  // None when there is no sound card.
  static std::unique_ptr<AudioDevice> Open();
  // Mixes into memory instead, for Capture.
  static std::unique_ptr<AudioDevice> OpenLoopback();
  ~AudioDevice();

  // With every voice busy, the sound replaces the quietest one-shot if it is louder, or is dropped.
  VoiceId Start(const SoundPtr& clip, bool loop, const Mix& mix);
  void Adjust(VoiceId id, const Mix& mix);
  void Stop(VoiceId id);
  void StopAll();
  // Once a frame: starts the voices whose clips have become ready, and frees those that have ended.
  void Update();

  // While the game is in the background, its sounds wait where they are.
  void SetPaused(bool paused);

  float MasterVolume() const { return decibels_; }
  void SetMasterVolume(float decibels);

  // What a loopback device plays next, left and right.
  std::vector<Vec2> Capture(float seconds);

 private:
  struct Hardware;

  explicit AudioDevice(std::unique_ptr<Hardware> hardware);

  std::unique_ptr<Hardware> hardware_;
  VoiceId lastId_ = kNoVoice;
  float decibels_ = 0;
  bool paused_ = false;
};

}  // namespace lanista
