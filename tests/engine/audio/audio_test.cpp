/*
 * Plays generated sine beeps into a loopback device and checks the levels that come out on the
 * left and right. The fixture builds a world with one listener and one source; a test changes the
 * source, the ears or the scene and then calls Listen, which runs a frame before it captures.
 * Levels are compared with one another or with small thresholds, not with exact samples. The last
 * test gives its stage no device and looks at the play state and the log instead.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "support/stage.h"

namespace lanista {
namespace {

SoundPtr Beep(float seconds, int* timesMade = nullptr) {
  // The samples are made in a callback, so a test can count how often they are asked for. The
  // pointer is captured by value, so the counter must outlive the clip's use.
  return std::make_shared<AudioClip>(AudioClip{"beep", seconds, [=] {
                                                 if (timesMade) ++*timesMade;
                                                 std::vector<float> samples(
                                                     size_t(seconds * AudioClip::kSampleRate));
                                                 for (size_t i = 0; i < samples.size(); ++i)
                                                   samples[i] = 0.2F * std::sin(float(i) * kPi / 20);
                                                 return samples;
                                               }});
}

class AudioTest : public testing::Test {
 protected:
  void Build(World& world) {
    ears = &world.Root().AddChild();
    ears->Add<AudioListener>();
    source = &world.Root().AddChild().Add<AudioSource>();
  }

  // The left and right level, once the mixer's own ramps have passed.
  Vec2 Listen() {
    stage.RunFrames(1);
    // This first stretch is thrown away because a level may still be gliding in it.
    device->Capture(0.05F);
    Vec2 peak{0};
    for (const Vec2 frame : device->Capture(0.05F)) peak = glm::max(peak, glm::abs(frame));
    return peak;
  }

  // Building the stage runs Build, which sets these two. Declared after the stage, their nullptr
  // initializers would wipe what Build stored.
  Object* ears = nullptr;
  AudioSource* source = nullptr;
  // It must stand before the stage, which takes its pointer, so that it is built first and
  // destroyed last.
  std::unique_ptr<AudioDevice> device = AudioDevice::OpenLoopback();
  Stage stage{[this](World& world) { Build(world); }, {.audio = device.get()}};
};

constexpr float kSilence = 0.001F;

TEST_F(AudioTest, OneShotsMixAndTheMasterVolumeScalesThem) {
  int timesMade = 0;
  const SoundPtr beep = Beep(2, &timesMade);
  EXPECT_LT(Listen().x, kSilence);
  source->PlayOneShot(beep, 0.5F);
  const float one = Listen().x;
  EXPECT_GT(one, 0.03F);
  source->PlayOneShot(beep, 0.5F);
  EXPECT_NEAR(Listen().x, 2 * one, 0.01F);
  // The value acts as decibels: -20 is a tenth of the amplitude, so the two beeps fall from 2 *
  // one to 0.2 * one.
  AudioOf(*source).SetMasterVolume(-20);
  EXPECT_NEAR(Listen().x, 0.2F * one, 0.002F);
  EXPECT_EQ(timesMade, 1);
}

TEST_F(AudioTest, APlacedLoopIsHeardOnItsSideWithinItsRangeWhileShown) {
  source->settings = {.range = 10, .loop = Beep(0.02F)};
  source->Owner().SetPosition({2, 0, 0});
  source->Play();
  const Vec2 near = Listen();
  EXPECT_GT(near.y, 3 * near.x);
  ears->SetRotation(Yaw(180));
  // After a half turn the source on the right lies on the left, so the left level takes the right
  // one's earlier value.
  EXPECT_NEAR(Listen().x, near.y, 0.01F);
  // The source stays at x = 2, so the ears are now 6 away, and at -9 they are 11 away, just past
  // the range of 10.
  ears->SetPosition({-4, 0, 0});
  EXPECT_LT(Listen().x, near.y / 2);
  ears->SetPosition({-9, 0, 0});
  EXPECT_LT(Listen().x, kSilence);
  ears->SetPosition({0, 0, 0});
  EXPECT_NEAR(Listen().x, near.y, 0.01F);
  source->Owner().Hide();
  EXPECT_LT(Listen().x, kSilence);
}

TEST_F(AudioTest, WithoutAListenerTheCameraHears) {
  source->settings = {.range = 10, .loop = Beep(0.02F)};
  source->Play();
  ears->Hide();
  EXPECT_LT(Listen().x, kSilence);
  // The camera stands to the right of the source, so the sound comes from its left.
  stage.GetWorld().Root().AddChild("camera", {2, 0, 0}).Add<Camera>();
  const Vec2 level = Listen();
  EXPECT_GT(level.x, 3 * level.y);
  EXPECT_GT(level.x, 0.05F);
}

TEST_F(AudioTest, ALoudSoundTakesAVoiceFromAFullPool) {
  const SoundPtr beep = Beep(2);
  for (int i = 0; i < 2 * AudioDevice::kVoiceCount; ++i) source->PlayOneShot(beep, 0.0001F);
  source->PlayOneShot(beep, 1);
  EXPECT_GT(Listen().x, 0.05F);
}

TEST_F(AudioTest, ASceneChangeLeavesNoSoundBehind) {
  // The beep lasts 2 seconds and would still be sounding, so the silence below comes from the
  // scene change.
  source->PlayOneShot(Beep(2));
  EXPECT_GT(Listen().x, 0.05F);
  stage.scenes.Load(0);
  EXPECT_LT(Listen().x, kSilence);
}

TEST(SilentAudioTest, AnswersAlikeWithoutMakingAnySamples) {
  AudioSource* source = nullptr;
  Stage stage([&](World& world) { source = &world.Root().AddChild().Add<AudioSource>(); });
  int timesMade = 0;
  source->PlayOneShot(Beep(1, &timesMade), 0.3F);
  // A sound's length does not follow the world's time scale: the 1 second beep still plays after
  // 0.9 seconds and has ended after 1.1.
  stage.GetWorld().SetTimeScale(15);
  stage.Run(0.9F);
  EXPECT_TRUE(source->IsPlaying());
  stage.Run(0.2F);
  EXPECT_FALSE(source->IsPlaying());
  source->Owner().Hide();
  // A one-shot on a hidden source is not played, so the log holds just the first beep.
  source->PlayOneShot(Beep(1));
  EXPECT_EQ(AudioOf(*source).Log(), (std::vector<AudioSystem::Played>{{"beep", 0.3F}}));
  EXPECT_EQ(timesMade, 0);
}

}  // namespace
}  // namespace lanista
