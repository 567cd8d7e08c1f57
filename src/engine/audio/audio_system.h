/*
 * Keeps the scene's sounds in a list of its own, apart from the device's voices, so that timing
 * and the log work without a sound card. Sources and listeners reach the private part as friends
 * to add and remove entries. EndFrame then runs the clocks down, drops spent one-shots and sends
 * fresh mixes to the device.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace lanista {

// The sounds of one scene, which end with it.
//   AudioOf(*this).SetMasterVolume(-6);      EXPECT_EQ(AudioOf(world).Log().back().name, "takeCoin");
class AudioSystem : public System {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::kAudio;
  static constexpr size_t kLogLength = 64;

  struct Played {
    std::string name;
    float volume;
    bool operator==(const Played&) const = default;
  };

  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  // In decibels: 0 leaves sounds as they are, -80 is silence.
  float MasterVolume() const { return decibels_; }
  void SetMasterVolume(float decibels);

  // The last one-shots, oldest first, whether or not anyone could hear them.
  const std::vector<Played>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }

  void EndFrame() override;

 private:
  friend class AudioListener;
  friend class AudioSource;

  struct Sound {
    // A one-shot can outlive its source, so EndFrame and Follow test this first. MixOf needs it
    // set.
    Ref<const AudioSource> source;
    SoundPtr clip;
    float volume;
    bool loops;
    // Runs down at the source's pitch: a 2 second clip at pitch 2 is spent after 1 second.
    float secondsLeft;
    AudioDevice::VoiceId voice = AudioDevice::kNoVoice;
  };

  void Start(const AudioSource& source, const SoundPtr& clip, float volume, bool loop);
  void StopLoop(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;
  void StopWhere(const std::function<bool(const Sound&)>& matches);
  const Component* Ears() const;
  AudioDevice::Mix MixOf(const Sound& sound) const;
  void Follow(Sound& sound);

  World& world_;
  AudioDevice* device_;
  std::vector<Sound> sounds_;
  std::vector<const AudioListener*> listeners_;
  std::vector<Played> log_;
  float decibels_;
};

inline AudioSystem& AudioOf(World& world) { return world.GetSystem<AudioSystem>(); }
inline AudioSystem& AudioOf(const Component& component) { return AudioOf(component.GetWorld()); }

}  // namespace lanista
