/*
 * Drives a VideoPlayer by stepping engine frames at a fixed 60 per second and checks its state,
 * events and recorded operations. Play on an unprepared player first spends a set number of frames
 * preparing, then starts by itself. From there the clip's clock advances with engine time until
 * the loop point, where playback ends or starts over.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/video/VideoPlayer.h"

using namespace engine;

namespace {

struct Fixture {
  Ref<VideoPlayer> player;
  Ref<VideoClip> clip;
  // Length is frames / fps, so the defaults give 60 / 30 = 2 seconds.
  Fixture(uint64_t frames = 60, double fps = 30) {
    Player::SetFrameRate(60);
    VideoPlayer::SetPrepareFrames(3);
    auto go = GameObject::Create("Video");
    player = go->AddComponent<VideoPlayer>();
    // Keeps playback from starting by itself, so the frames are counted from the test's own Play
    // or Prepare.
    player->set_playOnAwake(false);
    clip = VideoClip::Create("intro", 1280, 720, frames, fps);
    player->set_clip(clip);
  }
};

}  // namespace

TEST(VideoPlayer, PreparesOverTheSetFramesThenPlaysTheClipOverItsLength) {
  Fixture f;  // 60 frames at 30 fps: 2 s, 120 engine frames at 60 fps
  EXPECT_EQ(f.clip->width(), 1280u);
  EXPECT_EQ(f.clip->height(), 720u);
  int prepared = 0, started = 0, ended = 0;
  f.player->prepareCompleted += [&](VideoPlayer*) { prepared = Time::frameCount(); };
  f.player->started += [&](VideoPlayer*) { started = Time::frameCount(); };
  f.player->loopPointReached += [&](VideoPlayer*) { ended = Time::frameCount(); };
  f.player->Play();
  EXPECT_FALSE(f.player->isPlaying());
  EXPECT_FALSE(f.player->isPrepared());
  Player::Step(2);
  EXPECT_FALSE(f.player->isPrepared());
  Player::Step(1);
  EXPECT_TRUE(f.player->isPrepared());
  EXPECT_TRUE(f.player->isPlaying());
  // These are absolute frame counts, so the test needs the count to stand at 0 when Play is
  // called.
  EXPECT_EQ(prepared, 3);
  EXPECT_EQ(started, 3);
  Player::Step(60);
  EXPECT_NEAR(f.player->time(), 1.0, 1e-6);
  // One second at 30 fps is frame 30, although 60 engine frames have passed.
  EXPECT_EQ(f.player->frame(), 30);
  Player::Step(59);
  EXPECT_TRUE(f.player->isPlaying());
  EXPECT_EQ(ended, 0);
  Player::Step(1);
  // 3 frames of preparing and 120 of playing: 3 + 120 = 123.
  EXPECT_EQ(ended, 123);
  EXPECT_FALSE(f.player->isPlaying());
  // A clip that has ended stays on its last frame: 60 frames are numbered 0 to 59.
  EXPECT_EQ(f.player->frame(), 59);
  std::vector<std::string> ops;
  for (const auto& c : f.player->Recorded()) ops.push_back(c.operation);
  EXPECT_EQ(ops, (std::vector<std::string>{"Play", "Prepare", "Prepared", "Started", "LoopPointReached"}));
  EXPECT_EQ(f.player->Recorded().back().frame, 123);
}

TEST(VideoPlayer, ALoopingClipStartsOverAndSpeedScalesTheClock) {
  Fixture f(30, 30);  // 1 s
  f.player->set_isLooping(true);
  f.player->set_playbackSpeed(2.0f);
  int loops = 0;
  f.player->loopPointReached += [&](VideoPlayer*) { ++loops; };
  f.player->Prepare();
  Player::Step(3);
  ASSERT_TRUE(f.player->isPrepared());
  EXPECT_FALSE(f.player->isPlaying());
  f.player->Play();  // prepared: plays at once
  EXPECT_TRUE(f.player->isPlaying());
  Player::Step(60);  // 1 s at double speed: two passes
  EXPECT_EQ(loops, 2);
  EXPECT_TRUE(f.player->isPlaying());
  // A negative speed is held at zero, so the clip can't run backwards.
  f.player->set_playbackSpeed(-1.0f);
  EXPECT_FLOAT_EQ(f.player->playbackSpeed(), 0.0f);
}

TEST(VideoPlayer, AHandlerThatStopsAtTheLoopPointLeavesItStoppedAndStopDropsThePreparation) {
  // 6 / 30 = 0.2 seconds, or 12 engine frames, well inside the 30 allowed below.
  Fixture f(6, 30);
  f.player->loopPointReached += [](VideoPlayer* vp) { vp->Stop(); };
  f.player->Play();
  ASSERT_TRUE(Player::RunUntil([&] { return f.player->isPlaying(); }, 10));
  ASSERT_TRUE(Player::RunUntil([&] { return !f.player->isPlaying(); }, 30));
  EXPECT_FALSE(f.player->isPrepared());
  // After Stop there is no current frame, shown as -1, unlike a natural end, which keeps the last
  // one.
  EXPECT_EQ(f.player->frame(), -1);
  EXPECT_EQ(f.player->Recorded().back().operation, "Stop");
}

TEST(VideoPlayer, PauseHoldsTheClockAndAudioTargetsAndTextureAreKept) {
  Fixture f;
  auto src = f.player->gameObject()->AddComponent<AudioSource>();
  f.player->SetTargetAudioSource(1, src);
  EXPECT_EQ(f.player->GetTargetAudioSource(1), src);
  EXPECT_FALSE(f.player->GetTargetAudioSource(0));
  EXPECT_FALSE(f.player->targetTexture());
  f.player->Play();
  // 3 frames to prepare and 10 of playing, so the clock is running when Pause comes.
  Player::Step(13);
  f.player->Pause();
  const double t = f.player->time();
  Player::Step(10);
  EXPECT_TRUE(f.player->isPaused());
  EXPECT_DOUBLE_EQ(f.player->time(), t);
  // The preparation survives a pause, so Play resumes at once.
  f.player->Play();
  EXPECT_TRUE(f.player->isPlaying());
}

TEST(VideoPlayer, WithoutAClipNothingPrepares) {
  Player::SetFrameRate(60);
  auto vp = GameObject::Create("Empty")->AddComponent<VideoPlayer>();
  vp->Play();
  // More than the 3 frames a clip would need under the fixture's setting, so this isn't just a
  // slow preparation.
  Player::Step(5);
  EXPECT_FALSE(vp->isPrepared());
  EXPECT_TRUE(Debug::Contains(LogType::Warning, "no clip"));
  // A frame rate of zero gives a clip no defined length, so creating one throws.
  EXPECT_THROW(VideoClip::Create("bad", 1, 1, 1, 0), std::invalid_argument);
}
