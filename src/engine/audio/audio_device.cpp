/*
 * Plays clips through OpenAL on a fixed number of voices, on a real device or on a loopback one
 * that Capture renders from. Start takes over the least important voice and plays at once if the
 * shelf has the clip's samples; otherwise the voice waits. Update shelves what has been baked,
 * frees voices that have ended and starts those whose samples have come, so without regular calls
 * waiting sounds stay silent.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/clip_baker.h"

namespace lanista {
namespace {

// With no sound card, ALSA would fill the terminal with complaints while it looks for one.
class HushedTerminal {
 public:
  HushedTerminal() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~HushedTerminal() {
    dup2(terminal_, STDERR_FILENO);
    close(terminal_);
  }

 private:
  // Member initialisers run before the constructor's body, so this still leads to the real stderr,
  // which the destructor puts back.
  int terminal_ = dup(STDERR_FILENO);
};

using DeviceHandle = std::unique_ptr<ALCdevice, decltype([](ALCdevice* device) { alcCloseDevice(device); })>;
using ContextHandle = std::unique_ptr<ALCcontext, decltype([](ALCcontext* context) {
                                        // A context may not be destroyed while it is current.
                                        alcMakeContextCurrent(nullptr);
                                        alcDestroyContext(context);
                                      })>;

// One OpenAL source. It is free while its id is kNoVoice, waiting while it has an awaited clip,
// and otherwise started.
class Voice {
 public:
  Voice() {
    alGenSources(1, &source_);
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  }
  // A copy would delete the same source twice.
  Voice(const Voice&) = delete;
  ~Voice() { alDeleteSources(1, &source_); }

  AudioDevice::VoiceId Id() const { return id_; }
  const SoundPtr& AwaitedClip() const { return awaited_; }
  // How much it would be missed: a free voice not at all, a loop more than any one-shot.
  float Importance() const { return id_ == AudioDevice::kNoVoice ? -1 : (loops_ ? INFINITY : gain_); }

  void Claim(AudioDevice::VoiceId id, SoundPtr clip, bool loop) {
    // Stops the former sound, as OpenAL refuses a new buffer on a source that is still playing.
    Release();
    id_ = id;
    awaited_ = std::move(clip);
    loops_ = loop;
  }

  void Adjust(const AudioDevice::Mix& mix) {
    gain_ = mix.gain;
    alSourcef(source_, AL_GAIN, mix.gain);
    alSourcef(source_, AL_PITCH, mix.pitch);
    // OpenAL's space is right-handed.
    alSource3f(source_, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
  }

  void Play(ALuint buffer) {
    awaited_ = nullptr;
    alSourcei(source_, AL_BUFFER, ALint(buffer));
    alSourcei(source_, AL_LOOPING, loops_);
    alSourcePlay(source_);
  }

  bool HasEnded() const {
    // A waiting voice is not playing either, but must not be taken for one that has finished.
    if (id_ == AudioDevice::kNoVoice || awaited_) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
  }

  void Release() {
    alSourceStop(source_);
    id_ = AudioDevice::kNoVoice;
    awaited_ = nullptr;
  }

 private:
  ALuint source_ = 0;
  AudioDevice::VoiceId id_ = AudioDevice::kNoVoice;
  SoundPtr awaited_;
  float gain_ = 0;
  bool loops_ = false;
};

// The samples of every clip asked for so far.
class BufferShelf {
 public:
  ~BufferShelf() {
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  }

  // AL_NONE until the clip has been baked and shelved.
  ALuint Fetch(const SoundPtr& clip) {
    // Only the first request adds an entry and orders the clip; later ones find AL_NONE until the
    // samples are shelved.
    const auto [entry, isNew] = buffers_.try_emplace(clip, AL_NONE);
    if (isNew) baker_.Order(clip);
    return entry->second;
  }

  void ShelveBaked() {
    for (const auto& [clip, samples] : baker_.TakeFinished()) {
      ALuint& buffer = buffers_[clip];
      alGenBuffers(1, &buffer);
      // The size is in bytes: one second is 32000 samples, or 64000 bytes. OpenAL copies them, so
      // they may go afterwards.
      alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size() * sizeof(int16_t)),
                   AudioClip::kSampleRate);
    }
  }

  void WaitForBaker() { baker_.WaitUntilIdle(); }

 private:
  // Holding the clips keeps their addresses from being reused by others, which would then get the
  // wrong samples.
  std::unordered_map<SoundPtr, ALuint> buffers_;
  ClipBaker baker_;
};

}  // namespace

struct AudioDevice::Hardware {
  static std::unique_ptr<AudioDevice> Connect(DeviceHandle device, const ALCint* attributes) {
    ContextHandle context(device ? alcCreateContext(device.get(), attributes) : nullptr);
    // The voices make their sources as Hardware is constructed, which needs a current context.
    if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
    // Distance is already in the gain that a voice is given.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<AudioDevice>(
        new AudioDevice(std::unique_ptr<Hardware>(new Hardware{std::move(device), std::move(context)})));
  }

  Voice* Find(VoiceId id) {
    const auto voice = std::ranges::find(voices, id, &Voice::Id);
    // Free voices all carry kNoVoice, so it must not count as a match. The id of a sound that has
    // ended or been replaced gives null, and Adjust and Stop then do nothing.
    return id == kNoVoice || voice == voices.end() ? nullptr : &*voice;
  }

  void PlayIfReady(Voice& voice) {
    if (!voice.AwaitedClip()) return;
    // AL_NONE is 0, so a voice whose clip is not ready stays waiting until Update asks again.
    if (const ALuint buffer = shelf.Fetch(voice.AwaitedClip())) voice.Play(buffer);
  }

  // Destroyed from the last to the first: sources go before the buffers they hold, which OpenAL
  // would otherwise refuse to delete, then the context, then its device.
  DeviceHandle device;
  ContextHandle context;
  BufferShelf shelf;
  std::array<Voice, kVoiceCount> voices;
};

AudioDevice::AudioDevice(std::unique_ptr<Hardware> hardware) : hardware_(std::move(hardware)) {}
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  constexpr ALCint kFormat[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  const HushedTerminal hush;
  return Hardware::Connect(DeviceHandle(alcOpenDevice(nullptr)), kFormat);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  constexpr ALCint kFormat[] = {ALC_FREQUENCY,
                                AudioClip::kSampleRate,
                                ALC_FORMAT_CHANNELS_SOFT,
                                ALC_STEREO_SOFT,
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,
                                0};
  return Hardware::Connect(DeviceHandle(alcLoopbackOpenDeviceSOFT(nullptr)), kFormat);
}

AudioDevice::VoiceId AudioDevice::Start(const SoundPtr& clip, bool loop, const Mix& mix) {
  Voice& voice = *std::ranges::min_element(hardware_->voices, {}, &Voice::Importance);
  // Free voices rate -1 and go first, then the quietest one-shot. If that has a gain of 0.5, a
  // sound at 0.3 is refused, while one at 0.5 replaces it.
  if (voice.Importance() > mix.gain) return kNoVoice;
  voice.Claim(++lastId_, clip, loop);
  voice.Adjust(mix);
  hardware_->PlayIfReady(voice);
  return voice.Id();
}

void AudioDevice::Adjust(VoiceId id, const Mix& mix) {
  if (Voice* voice = hardware_->Find(id)) voice->Adjust(mix);
}

void AudioDevice::Stop(VoiceId id) {
  if (Voice* voice = hardware_->Find(id)) voice->Release();
}

void AudioDevice::StopAll() {
  for (Voice& voice : hardware_->voices) voice.Release();
}

void AudioDevice::Update() {
  // Comes first, so that clips just baked can start in the loop below.
  hardware_->shelf.ShelveBaked();
  for (Voice& voice : hardware_->voices) {
    if (voice.HasEnded()) voice.Release();
    hardware_->PlayIfReady(voice);
  }
}

void AudioDevice::SetPaused(bool paused) {
  // Only a change of state reaches the device.
  if (std::exchange(paused_, paused) == paused) return;
  (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(hardware_->device.get());
}

void AudioDevice::SetMasterVolume(float decibels) {
  decibels_ = decibels;
  // Turns decibels into a factor: 0 gives 1 and -20 gives 0.1.
  alListenerf(AL_GAIN, std::pow(10.0F, decibels / 20));
}

std::vector<Vec2> AudioDevice::Capture(float seconds) {
  // Sounds started just before would be missing from the capture if their samples were not baked
  // and shelved first.
  hardware_->shelf.WaitForBaker();
  Update();
  std::vector<Vec2> frames(size_t(seconds * AudioClip::kSampleRate));
  // Needs a device from OpenLoopback, whose stereo floats fill one Vec2 per frame: half a second
  // gives 16000.
  alcRenderSamplesSOFT(hardware_->device.get(), frames.data(), ALCsizei(frames.size()));
  return frames;
}

}  // namespace lanista
