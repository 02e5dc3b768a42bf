/*
 * Checks how script hooks, fades and playback share the mixer's volumes. A script start saves the
 * channel levels, fades then move them, and the script end puts them back unless another script is
 * queued. Tests drive time by stepping the player at 60 frames per second, read levels from the
 * mixer settings and count the calls recorded by the sound manager. Skipping, scene switches and
 * chained scripts each cut into this cycle at a different point.
 */
#include "presentation/events/SoundVolumeManager.h"

#include "boot/scenes/SceneDirector.h"
#include "foundation/scripting/EmptyEventStep.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"

#include "src/presentation/AudioFixture.h"
#include "engine/core/Time.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

using namespace engine;
using sound::SoundManager;
using testing::AudioContent;

constexpr const char* Music = "bgm_title";
constexpr const char* MarkerSound = "se_marker";
constexpr const char* Voice = "vo_event_greeting";  // 6 s, no loop

// A sound manager, an asset manager over the bundled mixer, and the service between script hooks.
struct SoundServiceFixture : ::testing::Test {
    AudioContent content;
    Ref<SoundManager> kit;
    Ref<AssetManager> assets;
    SoundVolumeManager service;

    void SetUp() override {
        kit = GameObject::Create("Audio Root")->AddComponent<SoundManager>();
        assets = AudioContent::MakeReadyManager(AudioContent::CopyOfBundledCatalog(), AudioContent::BundledMixer());
        // Four different levels, so a value restored to the wrong channel shows up.
        SetVolumes(80, 60, 70, 90);
    }

    MixerSettings& Mixer() { return assets->Settings(); }
    // The arguments go to channels 2, 6, 9 and 1, in that order.
    void SetVolumes(int32_t music, int32_t c6, int32_t c9, int32_t c1) {
        Mixer().SetChannel2Volume(music);
        Mixer().SetChannel6Volume(c6);
        Mixer().SetChannel9Volume(c9);
        Mixer().SetChannel1Volume(c1);
    }
    // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not lose
    // one: 0.6 seconds gives 36 frames and 6.5 gives 390.
    void StepSeconds(double seconds) { Player::Step(static_cast<int>(seconds * 60 + 0.5)); }
    bool Playing(const std::string& name) { return kit->FindVoice(name) != nullptr; }
    // Both the operation and the event name must match; StopEverything is recorded with an empty
    // name, so it is looked up with "".
    int Calls(const std::string& operation, const std::string& name) {
        int n = 0;
        for (const auto& c : SoundManager::Recorded())
            if (c.operation == operation && c.eventName == name) ++n;
        return n;
    }
};

TEST_F(SoundServiceFixture, MusicFadeOutRunsTheChannelDownStopsEverythingAndPutsTheVolumeBack) {
    service.OnScriptStart({}, false);
    service.PlayMusic(Music, -1, 0, -1, 0, -1, 0);
    service.PlayEffect(MarkerSound, -1, 0, -1, 0, 0, 0);
    ASSERT_TRUE(Playing(Music));
    ASSERT_EQ(SoundHelper::CurrentMusicName(), Music);

    EXPECT_EQ(service.FadeOutMusic(2.0f), EmptyEventStep::Instance());
    // The two-second fade is sampled at 1.0, 1.9 and 2.1 seconds. Music must still play at 1.9,
    // because the stop comes only at the end of the fade.
    StepSeconds(1.0);
    const int32_t halfway = Mixer().GetChannel2Volume();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 80);
    StepSeconds(0.9);
    EXPECT_LT(Mixer().GetChannel2Volume(), halfway);
    EXPECT_TRUE(Playing(Music));
    StepSeconds(0.2);
    // The level returns to 80 once everything has stopped, so the next music does not start
    // silent.
    EXPECT_EQ(Mixer().GetChannel2Volume(), 80);
    EXPECT_EQ(Calls("StopEverything", ""), 1);
    EXPECT_TRUE(SoundHelper::CurrentMusicName().empty());

    // Without a length: everything stops at once and the volume stays.
    service.PlayMusic(Music, -1, 0, -1, 0, -1, 0);
    // 55 differs from the saved 80, so a restore by mistake would be noticed.
    Mixer().SetChannel2Volume(55);
    service.FadeOutMusic(0);
    EXPECT_EQ(Calls("StopEverything", ""), 2);
    EXPECT_EQ(Mixer().GetChannel2Volume(), 55);
}

TEST_F(SoundServiceFixture, MissingMusicIsLoggedAndMissingEffectsAndVoicesAreSilent) {
    Debug::ClearCaptured();
    EXPECT_EQ(service.PlayMusic("bgm_none", -1, 0, -1, 0, -1, 0), EmptyEventStep::Instance());
    EXPECT_EQ(service.PlayEffect("se_none", -1, 0, -1, 0, 0, 0), EmptyEventStep::Instance());
    EXPECT_EQ(service.PlayVoice("vo_none", -1, 0, -1, 0, 0, true), EmptyEventStep::Instance());
    int errors = 0;
    // Exactly one error may carry the missing-music text with this name; the effect and the voice
    // have to leave no such entry, no listed effect and no current voice.
    for (const auto& e : Debug::Captured())
        if (e.type == LogType::Error && e.message == std::string(SoundVolumeManager::MissingMusicLog) + "bgm_none")
            ++errors;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(service.PlayedEffects.empty());
    EXPECT_FALSE(service.CurrentVoice);
}

TEST_F(SoundServiceFixture, ChannelFadesTakeTheirShareOfTheSavedVolumes) {
    // 75 is odd on purpose of the arithmetic: 50 percent is 37.5, and the expected 37 shows that
    // the fraction is dropped. Channel 6 gives 50 percent of 60 = 30, and channel 1 gives 10
    // percent of 90 = 9.
    SetVolumes(75, 60, 70, 90);
    service.OnScriptStart({}, false);
    service.FadeMusicVolume(50, 0);
    EXPECT_EQ(Mixer().GetChannel2Volume(), 37);
    service.FadeChannel6Volume(50, 0);
    EXPECT_EQ(Mixer().GetChannel6Volume(), 30);
    service.FadeChannel1Volume(10, 0);
    EXPECT_EQ(Mixer().GetChannel1Volume(), 9);

    // Channel 9 ends at the given number itself, 40; as a share of the saved 70 it would be 28.
    // Halfway through the second it must still be above its target.
    service.FadeChannel9Volume(40, 1.0f);
    StepSeconds(0.5);
    EXPECT_GT(Mixer().GetChannel9Volume(), 40);
    StepSeconds(0.6);
    EXPECT_EQ(Mixer().GetChannel9Volume(), 40);

    // Both resets go back to the levels saved at the script start, 75 and 60: one over half a
    // second, the other with no length.
    service.ResetMusicVolume(0.5f);
    service.ResetChannel6Volume(0);
    StepSeconds(0.6);
    EXPECT_EQ(Mixer().GetChannel2Volume(), 75);
    EXPECT_EQ(Mixer().GetChannel6Volume(), 60);
}

TEST_F(SoundServiceFixture, SkippingStopsTheFadeWhereItIsAndTheScriptEndRestoresTheSavedVolume) {
    service.OnScriptStart({}, false);
    service.FadeMusicVolume(0, 2.0f);
    service.PlayVoice(Voice, -1, 0, -1, 0, 0, false);
    StepSeconds(1.0);
    // A skip drops the running fade at its present level and stops the voice at once.
    service.OnPlayModeChanged(PlayMode::Skip);
    const int32_t reached = Mixer().GetChannel2Volume();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 80);
    EXPECT_TRUE(service.VolumeTweens.empty());
    EXPECT_FALSE(service.CurrentVoice);
    EXPECT_EQ(Calls("Stop2D", Voice), 1);
    // This runs past the fade's original two-second end, so an unchanged level proves that no
    // tween is still working on it.
    StepSeconds(1.5);
    EXPECT_EQ(Mixer().GetChannel2Volume(), reached);

    service.OnPlayModeChanged(PlayMode::Auto);  // only skipping acts
    // The level is moved away from 80 once more, so the restore at the script end has something to
    // undo.
    service.FadeMusicVolume(50, 0);
    service.OnScriptEnd(false);
    EXPECT_EQ(Mixer().GetChannel2Volume(), 80);
    EXPECT_EQ(Mixer().GetChannel6Volume(), 60);
    EXPECT_EQ(Mixer().GetChannel9Volume(), 70);
    EXPECT_EQ(Mixer().GetChannel1Volume(), 90);
}

TEST_F(SoundServiceFixture, EffectsAreListedOnceAndStoppedByName) {
    service.OnScriptStart({}, false);
    service.PlayEffect(MarkerSound, 50, 0, -1, 0, 0, 0);
    // Playing the same effect twice keeps one list entry, and therefore stopping all effects
    // issues one Stop2D, not two.
    service.PlayEffect(MarkerSound, 50, 0, -1, 0, 0, 0);
    ASSERT_EQ(service.PlayedEffects.size(), 1u);
    service.StopAllEffects();
    EXPECT_TRUE(service.PlayedEffects.empty());
    EXPECT_EQ(Calls("Stop2D", MarkerSound), 1);

    // A name that was never played through the service still stops the loaded effect.
    assets->GetLoaded(MarkerSound, AssetKind::Effect, true)->Play2D();
    ASSERT_TRUE(Playing(MarkerSound));
    service.StopEffect(MarkerSound);
    // The count rises from 1 to 2 although the list is empty, so the stop went through the loaded
    // asset.
    EXPECT_EQ(Calls("Stop2D", MarkerSound), 2);
    StepSeconds(2.0);
    EXPECT_FALSE(Playing(MarkerSound));

    // The script end forgets the list without stopping.
    service.PlayEffect(MarkerSound, -1, 0, -1, 0, 0, 0);
    service.OnScriptEnd(false);
    EXPECT_TRUE(service.PlayedEffects.empty());
    // Still 2: ending the script added no stop call.
    EXPECT_EQ(Calls("Stop2D", MarkerSound), 2);
}

TEST_F(SoundServiceFixture, AWaitingVoiceWaitsItsRemainingLengthInUnscaledTime) {
    service.OnScriptStart({}, false);
    auto step = service.PlayVoice(Voice, -1, 1.0f, -1, 0, 0.5f, true);
    ASSERT_NE(step, EmptyEventStep::Instance());
    // With the time scale at zero, a wait based on scaled time would never end; the ten-second
    // bound keeps the loop from hanging in that case.
    Time::set_timeScale(0.0f);  // a paused game does not stretch the wait
    const double start = Time::unscaledTimeAsDouble();
    while (!step->IsFinished() && Time::unscaledTimeAsDouble() - start < 10.0) {
        Player::Step();
        step->Tick();
    }
    Time::set_timeScale(1.0f);
    EXPECT_TRUE(step->IsFinished());
    // For these arguments the 6 s voice is waited on for 4 s. The tolerance of 1.5 / 60 is one and
    // a half frames, since the step is polled once per frame.
    EXPECT_NEAR(Time::unscaledTimeAsDouble() - start, 4.0, 1.5 / 60);

    // Without the wait the step ends at its first poll while the voice speaks on.
    auto quick = service.PlayVoice(Voice, -1, 0, -1, 0, 0, false);
    quick->Tick();
    EXPECT_TRUE(quick->IsFinished());
    EXPECT_TRUE(Playing(Voice));
    EXPECT_EQ(service.CurrentVoice, assets->GetLoaded(Voice, AssetKind::Single, false));
}

TEST_F(SoundServiceFixture, ASkippedVoiceSpeaksOnAndIsForgottenOnlyOnceEnded) {
    service.OnScriptStart({}, false);
    auto step = service.PlayVoice(Voice, -1, 0, -1, 0, 0, true);
    Player::Step();
    // The first Advance ends the step while the voice is still speaking, so CurrentVoice has to
    // stay set.
    step->Advance();
    EXPECT_TRUE(step->IsFinished());
    EXPECT_TRUE(Playing(Voice));
    EXPECT_TRUE(service.CurrentVoice);
    // 6.5 seconds outlast the 6 s clip. The voice has ended by then, and the second Advance on the
    // finished step clears the reference.
    StepSeconds(6.5);
    step->Advance();
    EXPECT_FALSE(service.CurrentVoice);
}

TEST_F(SoundServiceFixture, ASceneSwitchStopsTheVoiceAndTheHandlerIsSubscribedOnce) {
    auto director = SceneDirector::Instance();
    ASSERT_TRUE(director);
    // Counted relative to the handlers already there, since the director is a shared instance.
    const size_t before = director->SwitchStarted.size();
    service.OnScriptStart({}, false);
    service.OnScriptStart({}, false);  // a start without its end
    EXPECT_EQ(director->SwitchStarted.size(), before + 1);

    service.PlayVoice(Voice, -1, 0, -1, 0, 0, false);
    Player::Step();
    // Raising the event directly reaches the handler without loading a scene.
    director->SwitchStarted.Invoke("Field", "Title");
    EXPECT_FALSE(service.CurrentVoice);
    EXPECT_EQ(Calls("Stop2D", Voice), 1);

    service.OnScriptEnd(false);
    // One script end must undo the subscription even after two starts.
    EXPECT_EQ(director->SwitchStarted.size(), before);
    EXPECT_FALSE(service.IsSubscribed());
}

TEST_F(SoundServiceFixture, AChainOfQueuedScriptsSavesAtTheFirstStartAndRestoresAfterTheLast) {
    service.OnScriptStart({}, false);
    service.FadeMusicVolume(50, 0);
    service.FadeChannel9Volume(20, 0);
    service.PlayVoice(Voice, -1, 0, -1, 0, 0, false);
    // Five seconds is long enough for this fade to be still running when the script ends, so the
    // end has a tween to remove.
    service.FadeChannel6Volume(0, 5.0f);
    service.OnScriptEnd(true);  // a playable script waits in the queue
    EXPECT_TRUE(service.VolumeTweens.empty());
    // With another script queued, levels stay where the fades left them: 50 percent of 80 is 40,
    // and channel 9 holds its given 20. The voice speaks on as well.
    EXPECT_EQ(Mixer().GetChannel2Volume(), 40);
    EXPECT_EQ(Mixer().GetChannel9Volume(), 20);
    EXPECT_TRUE(service.CurrentVoice);

    // A chained start must not save again. Saving now would record 40 and 20 as the levels to
    // return to, instead of 80 and 70.
    service.OnScriptStart({}, true);
    EXPECT_EQ(service.SavedMusicVolume, 80);
    EXPECT_EQ(service.SavedChannel9Volume, 70);
    // The share is still taken from the first saved level: 25 percent of 80 is 20, whereas 25
    // percent of the faded 40 would be 10.
    service.FadeMusicVolume(25, 0);
    EXPECT_EQ(Mixer().GetChannel2Volume(), 20);
    // The last end of the chain restores all four channels and stops the voice that the first
    // script started.
    service.OnScriptEnd(false);
    EXPECT_EQ(Mixer().GetChannel2Volume(), 80);
    EXPECT_EQ(Mixer().GetChannel6Volume(), 60);
    EXPECT_EQ(Mixer().GetChannel9Volume(), 70);
    EXPECT_EQ(Mixer().GetChannel1Volume(), 90);
    EXPECT_FALSE(service.CurrentVoice);
    EXPECT_EQ(Calls("Stop2D", Voice), 1);
}

}  // namespace
}  // namespace orvane
