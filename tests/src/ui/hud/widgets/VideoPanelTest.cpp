/*
 * Plays a one-second clip on a VideoPanel and checks what the panel leaves on its image,
 * companion, player and render texture. Each test builds its own scene, calls Play, lets frames
 * pass with Player::Step or RunUntil, and then reads the state. Both texture modes appear:
 * temporary textures, followed through RenderTexture's statistics, and one texture that belongs to
 * the scene. The statistics come from a static call, so tests compare them with an earlier
 * snapshot instead of expecting absolute counts.
 */
#include "ui/hud/widgets/VideoPanel.h"

#include "engine/Engine.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace engine;

// A panel with its image, player and companion; a clip of one second.
struct VideoScene {
    Ref<GameObject> object = GameObject::Create("Video");
    Ref<VideoPanel> panel = object->AddComponent<VideoPanel>();
    Ref<VideoClip> clip = VideoClip::Create("Opening", 64, 32, 30, 30.0);

    explicit VideoScene(bool temporary = true) {
        // At 60 frames a second the 30-frame, 30 fps clip lasts 60 steps at speed 1. The step
        // counts below rest on this: 10 stops mid-clip, while 150 and 200 run past its end.
        Player::SetFrameRate(60);
        panel->Image = GameObject::Create("Screen")->AddComponent<ui::RawImage>();
        panel->Player = object->AddComponent<VideoPlayer>();
        panel->Companion = GameObject::Create("Backdrop")->AddComponent<ui::RawImage>();
        panel->UseTemporaryTexture = temporary;
        // In the other mode Texture stays unset here, so the panel has to obtain one itself in
        // Play.
        if (!temporary) panel->Texture = Object::New<RenderTexture>(64, 32, 0);
    }
};

TEST(VideoPanel, ClampsTheSpeedAndShowsItsTextureWhilePlaying) {
    // A negative speed becomes 0 and 25 is cut to 10, while 1.5 passes unchanged. Speed 0 still
    // starts the panel and shows its image.
    for (const auto& [speed, played] : std::vector<std::pair<float, float>>{{-1.0f, 0.0f}, {25.0f, 10.0f}, {1.5f, 1.5f}}) {
        VideoScene s;
        s.panel->Play(s.clip, true, speed, Vector3(1, 2, 0), std::make_pair(320, 180));
        EXPECT_EQ(s.panel->Player->playbackSpeed(), played);
        EXPECT_EQ(s.panel->PlayState(), VideoPanel::Started);
        EXPECT_TRUE(s.panel->Image->enabled());
        EXPECT_TRUE(s.panel->Companion->enabled());
        EXPECT_EQ(s.panel->Image->texture().get(), s.panel->Texture.get());
        // The width comes from the clip's 64, not from the 320 passed to Play.
        EXPECT_EQ(s.panel->Texture->width(), 64);
        EXPECT_FALSE(s.panel->Texture->descriptor().autoGenerateMips);
        EXPECT_EQ(s.panel->Image->transform()->localPosition(), Vector3(1, 2, 0));
    }
}

TEST(VideoPanel, ALoopingClipPlaysUntilStopped) {
    VideoScene s;
    s.panel->Play(s.clip, true, 1.0f);
    // More than three clip lengths, so a clip that did not loop would have ended by now.
    Player::Step(200);
    EXPECT_EQ(s.panel->PlayState(), VideoPanel::Playing);
    s.panel->Stop();
    EXPECT_FALSE(s.panel->IsPlaying());
    EXPECT_FALSE(s.panel->Image->enabled());
    EXPECT_FALSE(s.panel->Player->enabled());
    EXPECT_FALSE(s.panel->Image->texture());
}

TEST(VideoPanel, AClipThatEndsStopsThePanelAndItsHandlerGoes) {
    VideoScene s;
    s.panel->Play(s.clip, false, 1.0f);
    EXPECT_EQ(s.panel->Player->loopPointReached.size(), 1u);
    // A few frames move the state from Started to Playing; right after Play it is still Started.
    Player::Step(3);
    EXPECT_EQ(s.panel->PlayState(), VideoPanel::Playing);
    Player::RunUntil([&] { return !s.panel->IsPlaying(); }, 200);
    EXPECT_FALSE(s.panel->Player->isPlaying());
    // The handler must go when the clip ends, or the second Play below would leave two on the same
    // player.
    EXPECT_EQ(s.panel->Player->loopPointReached.size(), 0u);
    s.panel->Play(s.clip, false, 1.0f);
    EXPECT_EQ(s.panel->Player->loopPointReached.size(), 1u);
}

TEST(VideoPanel, PlayWhilePlayingChangesNothing) {
    VideoScene s;
    s.panel->Play(s.clip, true, 1.0f);
    Player::Step(5);
    const auto before = RenderTexture::temporaryStats();
    const auto texture = s.panel->Texture;
    // This clip differs in size, looping and speed, so a Play that got even partly through would
    // show in the texture, the clip or the count of textures taken.
    s.panel->Play(VideoClip::Create("Other", 128, 64, 30, 30.0), false, 2.0f);
    EXPECT_EQ(RenderTexture::temporaryStats().gets, before.gets);
    EXPECT_EQ(s.panel->Texture.get(), texture.get());
    EXPECT_EQ(s.panel->Player->clip().get(), s.clip.get());
}

TEST(VideoPanel, ATemporaryTextureIsReleasedExactlyOnce) {
    VideoScene s;
    const auto start = RenderTexture::temporaryStats();
    s.panel->Play(s.clip, false, 1.0f);
    Player::RunUntil([&] { return !s.panel->IsPlaying(); }, 200);
    // The clip ended without a Stop: the next Play gives its texture back before it takes one.
    s.panel->Play(s.clip, false, 1.0f);
    s.panel->Stop();
    // The second Stop has nothing left to give back. A repeated release would show as a third
    // release or a refused one.
    s.panel->Stop();
    const auto end = RenderTexture::temporaryStats();
    EXPECT_EQ(end.gets - start.gets, 2);
    EXPECT_EQ(end.releases - start.releases, 2);
    EXPECT_EQ(end.refusedReleases, start.refusedReleases);
    EXPECT_EQ(end.outstanding, start.outstanding);
}

TEST(VideoPanel, AClipStoppedEarlyLeavesNoHandlerToStopALaterLoopingClip) {
    VideoScene s(false);
    s.panel->Play(s.clip, false, 1.0f);
    Player::Step(10);
    // Only 10 of the clip's 60 frames have passed, so the end handler has not fired and Stop
    // itself has to remove it.
    s.panel->Stop();
    EXPECT_GT(s.panel->Texture->discardCount(), 0) << "a scene texture is discarded, not released";
    s.panel->Play(s.clip, true, 1.0f);
    // The looping clip passes its end twice in 150 frames; a handler left from the first Play
    // would stop it there.
    Player::Step(150);
    EXPECT_EQ(s.panel->PlayState(), VideoPanel::Playing);
    EXPECT_TRUE(s.panel->Player->isPlaying());
}

TEST(VideoPanel, DisablingThePanelStopsIt) {
    VideoScene s;
    s.panel->Play(s.clip, true, 1.0f);
    Player::Step(5);
    s.panel->set_enabled(false);
    EXPECT_FALSE(s.panel->IsPlaying());
    EXPECT_FALSE(s.panel->Player->isPlaying());
}

}  // namespace
}  // namespace orvane
