// The bundled intro: covered until booted, the still's three phases and their skips, the video,
// the wait for the preload before the switch to the title, and the stop at a save of a newer format.
#include "src/boot/title/TitleFixture.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/video/VideoPlayer.h"
#include "input/InputHub.h"
#include "localization/LocalizationSettings.h"
#include "ui/Graphic.h"
#include "ui/tmp/TMP_Text.h"

#include <vector>

namespace {

using namespace engine;
using orvane::IntroSequence;
using titletest::TitleTest;

// The bound is multiplied where phase changes add up. The still's checks all count from the frame
// it appeared, so drift from the fade-in carries into the check of the hold, and both carry into
// the check of the end.
constexpr int kTolerance = 3;  // frames a phase change may take

// Intro() searches the scene on each call, so the helpers keep working after a test loads the
// scene again. Still() and Movie() use its result unchecked: an intro must exist before they are
// called.
class IntroTest : public TitleTest {
protected:
    static Ref<IntroSequence> Intro() { return Object::FindObjectOfType<IntroSequence>(); }
    static Ref<GameObject> Still() { return Intro()->Entries.at(0); }
    static Ref<GameObject> Movie() { return Intro()->Entries.at(1); }
    // The default of 900 frames is 15 s at the fixture's 60 frames per second, well over the
    // still's 6 s. The entry is looked up once by the caller, so the poll watches that one object.
    static bool StepUntilActive(const Ref<GameObject>& entry, bool active, int maxFrames = 900) {
        return StepUntil([&] { return entry->activeSelf() == active; }, maxFrames);
    }
};

TEST_F(IntroTest, CoveredUntilBootedThenTheStillTakesItsThreePhasesAndTheVideoPlaysThrough) {
    // These three calls are BootOn without its wait for the end of the boot, which would run past
    // the covered state checked below.
    engine::RuntimeInitialize::RunBeforeFirstScene();
    SceneManager::LoadScene("Intro");
    engine::RuntimeInitialize::Run(engine::RuntimeInitializeLoadType::AfterSceneLoad);
    Step();
    const auto intro = Intro();
    ASSERT_TRUE(intro);
    EXPECT_TRUE(intro->Cover->activeSelf());
    EXPECT_FALSE(Still()->activeSelf());
    EXPECT_FALSE(Movie()->activeSelf());
    EXPECT_EQ(intro->FadeOverlay->color(), Color(0, 0, 0, 1));
    ASSERT_TRUE(StepUntilBootEnds());

    ASSERT_TRUE(StepUntilActive(Still(), true, 5));
    EXPECT_FALSE(intro->Cover->activeSelf());
    EXPECT_TRUE(orvane::InputHub::HasLock(orvane::InputLock::Ui));
    // The video's audio goes through the mixer's music group.
    const auto source = Movie()->GetComponent<AudioSource>();
    ASSERT_TRUE(source->outputAudioMixerGroup());
    EXPECT_EQ(source->outputAudioMixerGroup()->name(), IntroSequence::AudioGroupName);
    EXPECT_EQ(Movie()->GetComponent<VideoPlayer>()->GetTargetAudioSource(0), source);
    // Baseline for the three phase checks: at 60 frames per second they expect about 30, 330 and
    // 360 frames from here.
    const int shown = Time::frameCount();
    ASSERT_TRUE(StepUntil([&] { return intro->FadeOverlay->color().a == 0.0f; }));
    EXPECT_NEAR(Time::frameCount() - shown, Frames(0.5), kTolerance) << "the fade-in";
    // Only valid after the wait for zero: the overlay starts opaque, so this condition would hold
    // at once during the fade-in. Here the first alpha above zero marks the start of the fade-out.
    ASSERT_TRUE(StepUntil([&] { return intro->FadeOverlay->color().a > 0.0f; }));
    EXPECT_NEAR(Time::frameCount() - shown, Frames(5.5), 2 * kTolerance) << "the hold";
    ASSERT_TRUE(StepUntilActive(Still(), false));
    EXPECT_NEAR(Time::frameCount() - shown, Frames(6.0), 3 * kTolerance) << "0.5 + 5.0 + 0.5 s without input";

    ASSERT_TRUE(StepUntilActive(Movie(), true, 2));
    const auto video = Movie()->GetComponent<VideoPlayer>();
    ASSERT_TRUE(StepUntil([&] { return video->isPlaying(); }, 10));
    EXPECT_FALSE(intro->FadeOverlay->enabled());
    // Counted from the start of playback and not from the entry's activation, so that the frames
    // spent preparing the clip don't add to its 180.
    const int playing = Time::frameCount();
    ASSERT_TRUE(StepUntilActive(Movie(), false));
    EXPECT_NEAR(Time::frameCount() - playing, Frames(3.0), kTolerance) << "the whole clip";

    const auto director = orvane::SceneDirector::Instance();
    // The wait for the switch to begin comes first, because a director that has not started yet
    // could pass the idle check below and leave the intro as the active scene.
    ASSERT_TRUE(StepUntil([&] { return director->IsSwitching(); }, 5));
    ASSERT_TRUE(StepUntil([&] { return !director->IsBusy(); }));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), IntroSequence::TitleSceneName);
    EXPECT_EQ(Debug::CountOf(LogType::Error) + Debug::CountOf(LogType::Exception), 0u);
}

// A skip press ends the phase it falls in: a second one is needed for the next phase.
TEST_F(IntroTest, EachSkipPressEndsOnlyThePhaseItFallsIn) {
    struct Case {
        const char* name;
        std::vector<int> pressFrames;  // after the still shows; the key goes up in the next frame
        int expectedLength;            // frames the still stays
    };
    // With 5.5 s as 330 frames, the lengths are 342, 120, 342 and 8. The second press, at 90, lies
    // past the 30 frames of the fade-in and before the fade-out at 330, so only the 30 frames of
    // the fade-out remain after it.
    const std::vector<Case> cases{
        {"one press in the fade-in leaves the hold and the fade-out", {12}, 12 + Frames(5.5)},
        {"one press in the hold leaves the fade-out", {90}, 90 + Frames(0.5)},
        {"one press in the fade-out ends the entry", {Frames(5.5) + 12}, Frames(5.5) + 12},
        {"three presses end the entry at once", {4, 6, 8}, 8},
    };
    BootOn("Intro");
    inputsys::KeyControl& cancel = Keys()->backspaceKey();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::LoadScene("Intro");  // a fresh intro; the game stays booted
        // Intro() is tested first because Still() dereferences it, and the new scene's intro may
        // not be found yet.
        ASSERT_TRUE(StepUntil([&] { return Intro() && Still()->activeSelf(); }, 5));
        const int shown = Time::frameCount();
        for (const int at : c.pressFrames) {
            // Press puts the key down and then steps, so waiting until one frame earlier makes the
            // press land in frame `at`. It also takes a second frame for the release, which is why
            // the presses at 4, 6 and 8 follow each other without a gap.
            ASSERT_TRUE(StepUntil([&] { return Time::frameCount() - shown >= at - 1; }, 900));
            Press(cancel);
        }
        ASSERT_TRUE(StepUntilActive(Still(), false));
        EXPECT_NEAR(Time::frameCount() - shown, c.expectedLength, 2 * kTolerance);
    }
}

TEST_F(IntroTest, AVideoSkippedWhilePreparingStopsAsItStarts) {
    // Twenty frames leave room for the two frames of a press to fall wholly inside the
    // preparation, which the checks before and after that press confirm.
    VideoPlayer::SetPrepareFrames(20);
    BootOn("Intro");
    inputsys::KeyControl& submit = Keys()->enterKey();
    ASSERT_TRUE(StepUntilActive(Still(), true, 5));
    for (int i = 0; i < 3; ++i) Press(submit);
    ASSERT_TRUE(StepUntilActive(Movie(), true, 5));
    const auto video = Movie()->GetComponent<VideoPlayer>();
    EXPECT_FALSE(video->isPrepared());
    Press(submit);
    EXPECT_FALSE(video->isPrepared()) << "the press fell in the preparation";
    // Forty frames cover the rest of the preparation but not the 180 frames of the clip, so a
    // video that played on would fail here.
    ASSERT_TRUE(StepUntilActive(Movie(), false, 40));
    // -1 means not seen. The first Play counts, and a Stop counts only after it, so a stop during
    // the preparation is ignored. A missing Play or Stop stays below the value it is compared with
    // and fails the checks.
    int prepared = -1, played = -1, stopped = -1;
    for (const auto& call : video->Recorded()) {
        if (call.operation == "Prepared") prepared = static_cast<int>(call.frame);
        if (call.operation == "Play" && played < 0) played = static_cast<int>(call.frame);
        if (call.operation == "Stop" && played >= 0) stopped = static_cast<int>(call.frame);
    }
    ASSERT_GE(prepared, 0);
    EXPECT_GE(played, prepared) << "it plays only once prepared";
    EXPECT_GE(stopped, played);
    EXPECT_LE(stopped - played, 1) << "and stops as it starts, not at the end of the clip";
}

TEST_F(IntroTest, TheSwitchToTheTitleWaitsForTheAssetPreload) {
    BootOn("Intro");
    const auto assets = orvane::AssetManager::Instance();
    // Set by hand after the boot to keep the preload pending until the test clears it.
    assets->IsLoading = true;
    inputsys::KeyControl& submit = Keys()->enterKey();
    ASSERT_TRUE(StepUntilActive(Still(), true, 5));
    for (int i = 0; i < 4; ++i) Press(submit);  // three phases of the still, then the video
    ASSERT_TRUE(StepUntilActive(Movie(), false, 60));
    const auto director = orvane::SceneDirector::Instance();
    // Two seconds with the entries over, in which a switch that ignored the preload would show.
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_FALSE(director->IsSwitching());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Intro");
    assets->IsLoading = false;
    EXPECT_TRUE(StepUntil([&] { return director->IsSwitching(); }, 3));
}

TEST_F(IntroTest, ASaveOfANewerFormatStopsTheIntroAtADialogWhoseOnlyChoiceQuits) {
    orvane::SaveDataBufferT newer = orvane::testing::FullSave();
    newer.FormatVersion = 9;
    // The file has to exist before BootOn, so that the start-up meets it.
    WriteSlotSave(3, newer);
    BootOn("Intro");
    Step();
    ASSERT_TRUE(orvane::ModalMessageDialog::IsOpen());
    const auto dialog = orvane::ModalMessageDialog::Instance();
    EXPECT_EQ(dialog->Message->text(), "This save was made by a newer version of the game. Please update the game to play it.");
    EXPECT_EQ(dialog->FirstLabel->text(), "Quit");
    EXPECT_FALSE(dialog->SecondButton->gameObject()->activeSelf());
    EXPECT_EQ(Selected(), dialog->FirstButton->gameObject());
    EXPECT_TRUE(orvane::InputHub::HasLock(orvane::InputLock::Ui));
    // A second without input shows that the dialog neither lets the intro go on nor quits by
    // itself. The Enter press below then acts on the selected first button.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_FALSE(Still()->activeSelf()) << "the intro goes no further";
    EXPECT_FALSE(Application::isQuitting());
    Press(Keys()->enterKey());
    EXPECT_TRUE(Application::isQuitting());
}

}  // namespace
