/*
 * Checks two screen-capture fades, a percentage text view and a run-once component by stepping a
 * simulated player frame by frame and reading the results from the UI objects. A shared template
 * drives both fades through the same sequence of idle stop, full run, paused replay, stop and
 * destruction, and each test supplies just the expected colours. Frame step, time scale, capture
 * count and captured log are global engine state, so the checks set them, reset them or compare
 * against a baseline.
 */
#include "character/presentation/transitions/CaptureFadeInTransition.h"
#include "character/presentation/transitions/CaptureFadeOutTransition.h"
#include "boot/scenes/OneTimeInitComponent.h"
#include "character/presentation/transitions/ProgressTextLoadingView.h"
#include "boot/scenes/StaticDefault.h"

#include "engine/Engine.h"
#include "engine/rendering/ScreenCapture.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include "support/Expectations.h"

namespace orvane {
namespace {

using engine::Color;

using support::ExpectColor;

// Plays the fade T with a duration of 1 s over frames of 0.25 s and checks the image colour after
// each frame, then stopping it idle and while playing.
template <typename T>
void CheckFade(const std::vector<Color>& colours, const Color& stopped) {
    // Four frames of 0.25 s fill the 1 s duration, so colours needs exactly one entry per frame
    // and the fade must be over right after the last one.
    engine::Player::SetFrameStep(0.25);
    auto object = engine::GameObject::Create("Fade");
    auto image = object->AddComponent<ui::RawImage>();
    auto fade = object->AddComponent<T>();
    fade->Image = image;
    engine::Player::Step();  // started
    const Color before = image->color();
    fade->Stop();
    ExpectColor(image->color(), before, "stopping an idle fade changes nothing");

    // The counter is global and may already be above zero, so only the difference across Play is
    // checked.
    const int captures = engine::ScreenCapture::captureCount();
    fade->Play();
    EXPECT_EQ(engine::ScreenCapture::captureCount(), captures + 1);
    EXPECT_TRUE(image->texture());
    ExpectColor(image->color(), T::PlayColor, "on play");
    for (size_t i = 0; i < colours.size(); ++i) {
        // Playing is checked before each step, so the fade must still be running ahead of its
        // final frame and have ended once the loop is left.
        EXPECT_TRUE(fade->IsPlaying()) << "frame " << i;
        engine::Player::Step();
        ExpectColor(image->color(), colours[i], "after frame " + std::to_string(i + 1));
    }
    EXPECT_FALSE(fade->IsPlaying());

    // The next play's capture replaces the first, which is destroyed.
    const engine::Ref<engine::Texture> first = image->texture();
    fade->Play();
    // With a time scale of 0 the three frames add no scaled time. The scale is global, so it has
    // to go back to 1 before the fade can advance again.
    engine::Time::set_timeScale(0.0f);
    engine::Player::Step(3);
    ExpectColor(image->color(), T::PlayColor, "a paused game pauses the fade");
    engine::Time::set_timeScale(1.0f);
    engine::Player::Step();
    // One frame into the replay the fade is a quarter done, so the expected colour shows that Stop
    // jumps to the end state instead of freezing the current one.
    fade->Stop();
    EXPECT_FALSE(fade->IsPlaying());
    ExpectColor(image->color(), stopped, "stopped while playing");
    EXPECT_FALSE(first) << "the replaced capture is destroyed";
    const engine::Ref<engine::Texture> last = image->texture();
    // Without a live texture here, the final check that the reference has gone empty would prove
    // nothing.
    ASSERT_TRUE(last);
    engine::Object::Destroy(fade.get());
    engine::Player::Step();
    EXPECT_FALSE(last) << "the fade's last capture goes with it";
}

TEST(ScreenEffectsTest, CaptureFadeOutDarkensTheFrozenFrameToBlack) {
    // Brightness is 1 minus the elapsed share, so 0.25 s gives 0.75. Alpha stays 1, which keeps
    // the capture covering the scene.
    CheckFade<CaptureFadeOutTransition>({{0.75f, 0.75f, 0.75f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.25f, 0.25f, 0.25f, 1}, {0, 0, 0, 1}},
                                        {0, 0, 0, 1});
}

TEST(ScreenEffectsTest, CaptureFadeInClearsTheBlackScreen) {
    // Here the colour stays black and alpha falls instead, from 0.75 after one frame to 0 after
    // four.
    CheckFade<CaptureFadeInTransition>({{0, 0, 0, 0.75f}, {0, 0, 0, 0.5f}, {0, 0, 0, 0.25f}, {0, 0, 0, 0}}, {0, 0, 0, 0});
}

TEST(ScreenEffectsTest, ProgressTextShowsTheRoundedUpPercentage) {
    auto object = engine::GameObject::Create("Loading");
    auto text = object->AddComponent<ui::TextMeshProUGUI>();
    auto view = object->AddComponent<ProgressTextLoadingView>();
    view->Text = text;
    text->set_enabled(false);

    view->Show();
    EXPECT_TRUE(text->enabled());
    EXPECT_EQ(text->text(), ProgressTextLoadingView::LoadingText);
    EXPECT_TRUE(view->IsShown());

    struct Case {
        float progress;
        const char* shown;
    };
    // 0.123 is 12.3 percent and rounds up to 13, while whole percentages such as 0.5 stay as they
    // are.
    for (const Case& c : {Case{0.123f, "13%"}, Case{0.0f, "0%"}, Case{0.5f, "50%"}, Case{1.0f, "100%"}}) {
        // Clearing first keeps a message from an earlier case from satisfying the log check.
        engine::Debug::ClearCaptured();
        view->ShowProgress(c.progress);
        EXPECT_EQ(text->text(), c.shown) << c.progress;
        EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, c.shown)) << "the text is logged too";
    }
    // Unlike ShowProgress, whose text is read back at once, SetProgress is given a frame to reach
    // the text.
    view->SetProgress(0.25f);
    engine::Player::Step();
    EXPECT_EQ(text->text(), "25%") << "the base redraws a changed progress";

    view->Hide();
    EXPECT_FALSE(text->enabled());
    EXPECT_FALSE(view->IsShown());
}

TEST(ScreenEffectsTest, EachEffectAndViewReportsItsOwnClassNameKey) {
    auto object = engine::GameObject::Create("Named");
    const std::string out = object->AddComponent<CaptureFadeOutTransition>()->Name();
    const std::string in = object->AddComponent<CaptureFadeInTransition>()->Name();
    const std::string view = object->AddComponent<ProgressTextLoadingView>()->Name();
    EXPECT_EQ(out, StaticDefault<CaptureFadeOutTransition>::Value());
    EXPECT_EQ(in, StaticDefault<CaptureFadeInTransition>::Value());
    EXPECT_EQ(view, StaticDefault<ProgressTextLoadingView>::Value());
    EXPECT_EQ((std::set<std::string>{out, in, view}).size(), 3u);
    // Comparing addresses, not contents, shows that both calls return the same string object.
    EXPECT_EQ(&StaticDefault<ProgressTextLoadingView>::Value(), &StaticDefault<ProgressTextLoadingView>::Value())
        << "made once";
    EXPECT_EQ(out.find_first_not_of("0123456789"), std::string::npos) << "a decimal text";
}

// Counts how often the base class reaches its hook, which makes the run-once guard of Initialize
// observable.
class CountingInit : public OneTimeInitComponent {
public:
    int runs = 0;

protected:
    void OnInitialize() override { ++runs; }
};

TEST(ScreenEffectsTest, TheOneTimeInitialisationRunsOnce) {
    auto init = engine::GameObject::Create("Init")->AddComponent<CountingInit>();
    EXPECT_FALSE(init->IsInitialized());
    init->Initialize();
    init->Initialize();
    EXPECT_TRUE(init->IsInitialized());
    EXPECT_EQ(init->runs, 1);
}

}  // namespace
}  // namespace orvane
