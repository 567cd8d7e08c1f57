#include "engine/audio/audio_system.h"

#include <algorithm>
#include <utility>

#include "engine/render/camera.h"

namespace lanista {
namespace {

// Full volume in the nearest fifth of the range, then the inverse of the distance, eased out to nothing.
float Falloff(float distance, float range) {
  const float near = range / 5;
  return near / std::max(distance, near) * SmoothStep(2 * (1 - distance / range));
}

}  // namespace

AudioSystem::AudioSystem(World& world)
    : world_(world), device_(world.GetServices().audio), decibels_(device_ ? device_->MasterVolume() : 0) {}

AudioSystem::~AudioSystem() {
  if (device_) device_->StopAll();
}

void AudioSystem::SetMasterVolume(float decibels) {
  decibels_ = decibels;
  if (device_) device_->SetMasterVolume(decibels);
}

void AudioSystem::EndFrame() {
  for (Sound& sound : sounds_) {
    sound.secondsLeft -= world_.RealDeltaTime() * (sound.source ? sound.source->settings.pitch : 1);
  }
  // A one-shot's voice is left to finish by itself: it may have begun late, waiting for its samples.
  std::erase_if(sounds_, [](const Sound& sound) { return !sound.loops && sound.secondsLeft <= 0; });
  if (!device_) return;
  for (Sound& sound : sounds_) Follow(sound);
  device_->Update();
}

void AudioSystem::Start(const AudioSource& source, const SoundPtr& clip, float volume, bool loop) {
  Sound& sound = sounds_.emplace_back(Sound{&source, clip, volume, loop, clip->seconds});
  if (loop) return;
  if (log_.size() == kLogLength) log_.erase(log_.begin());
  log_.push_back({clip->name, volume});
  if (!device_) return;
  if (const AudioDevice::Mix mix = MixOf(sound); mix.gain > 0) sound.voice = device_->Start(clip, false, mix);
}

void AudioSystem::StopLoop(const AudioSource& source) {
  StopWhere([&](const Sound& sound) { return sound.source == &source && sound.loops; });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(sounds_, [&](const Sound& sound) { return sound.source == &source; });
}

void AudioSystem::StopWhere(const std::function<bool(const Sound&)>& matches) {
  for (const Sound& sound : sounds_) {
    if (device_ && matches(sound)) device_->Stop(sound.voice);
  }
  std::erase_if(sounds_, matches);
}

const Component* AudioSystem::Ears() const {
  if (listeners_.empty()) return Camera::Main(world_);
  return listeners_.back();
}

AudioDevice::Mix AudioSystem::MixOf(const Sound& sound) const {
  const AudioSource::Settings& settings = sound.source->settings;
  AudioDevice::Mix mix{.gain = std::max(0.0F, sound.volume * settings.volume), .pitch = settings.pitch};
  if (settings.range <= 0) return mix;
  const Component* hearer = Ears();
  if (!hearer) return {.gain = 0};
  const Object& ears = hearer->Owner();
  mix.direction = Inverse(ears.Rotation()) * (sound.source->Owner().Position() - ears.Position());
  mix.gain *= Falloff(Length(mix.direction), settings.range);
  return mix;
}

// A loop holds a voice only while it can be heard, so a town full of torches costs a voice or two.
void AudioSystem::Follow(Sound& sound) {
  if (!sound.source) return;
  const AudioDevice::Mix mix = MixOf(sound);
  if (sound.loops && mix.gain <= 0) {
    device_->Stop(std::exchange(sound.voice, AudioDevice::kNoVoice));
  } else if (sound.loops && sound.voice == AudioDevice::kNoVoice) {
    sound.voice = device_->Start(sound.clip, true, mix);
  } else {
    device_->Adjust(sound.voice, mix);
  }
}

}  // namespace lanista
