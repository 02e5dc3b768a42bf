/*
 * Drives overlay, animator and slide transitions, a loading view and the bundled scene director
 * through simulated frames, and checks what each leaves on its graphic or object. The pattern is
 * to build the objects, step a frame so that components start, call Play, step on and then
 * inspect, with Stop tried both idle and mid-run. Frame rate and step belong to the global player,
 * so the timed tests set their own. The last test looks the effects up by their class name keys
 * instead of creating them.
 */
#include "boot/scenes/LoadingProgress.h"
#include "boot/scenes/SceneDirector.h"
#include "boot/scenes/ScreenTransition.h"
#include "character/presentation/transitions/CaptureFadeInTransition.h"
#include "character/presentation/transitions/CaptureFadeOutTransition.h"
#include "character/presentation/transitions/ProgressTextLoadingView.h"
#include "boot/scenes/StaticDefault.h"
#include "character/presentation/transitions/AnimatorTransition.h"
#include "character/presentation/transitions/FadeOverlayTransition.h"
#include "character/presentation/transitions/ObjectLoadingView.h"
#include "character/presentation/transitions/SlideTransition.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/QuestProgress.h"

#include "engine/Engine.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UIBehaviour.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

using namespace engine;

TEST(FadeOverlayTransitionTest, TheAlphaIsTheElapsedShareUnclampedOnTheLastFrame) {
    Player::SetFrameStep(0.4);
    Time::set_maximumDeltaTime(0.5f);  // frames of 0.4 s are not cut to the default third of a second
    auto image = GameObject::Create("Overlay")->AddComponent<ui::Image>();
    // Duration keeps its default here. The expected alphas equal the elapsed seconds, so that
    // default is 1 s.
    auto fade = image->gameObject()->AddComponent<FadeOverlayTransition>();
    fade->Graphic = image;
    image->set_color(Color(0.2f, 0.3f, 0.4f, 0.5f));
    Player::Step();
    fade->Stop();
    EXPECT_FLOAT_EQ(image->color().a, 0.5f) << "stopping an idle fade changes nothing";

    fade->Play();
    // Play replaces the whole colour, so the tint set above is lost along with its alpha of 0.5.
    EXPECT_EQ(image->color(), Color::clear());
    // Two frames reach 0.8 s and leave the fade running. The third reaches 1.2 s, and that share
    // is written as it is before the fade ends.
    for (float expected : {0.4f, 0.8f, 1.2f}) {
        EXPECT_TRUE(fade->IsPlaying());
        Player::Step();
        EXPECT_NEAR(image->color().a, expected, 1e-5f);
    }
    EXPECT_FALSE(fade->IsPlaying()) << "the frame past the duration ends it";

    fade->Play();
    Player::Step();
    // Stopping at alpha 0.4 takes the overlay back to clear instead of leaving it half visible.
    fade->Stop();
    EXPECT_FALSE(fade->IsPlaying());
    EXPECT_EQ(image->color(), Color::clear());
}

TEST(FadeOverlayTransitionTest, AZeroDurationShowsTheOverlayOpaqueOnTheFirstFrame) {
    auto image = GameObject::Create("Overlay")->AddComponent<ui::Image>();
    auto fade = image->gameObject()->AddComponent<FadeOverlayTransition>();
    fade->Graphic = image;
    // The share is elapsed time over Duration, so zero needs its own path, which yields exactly 1
    // on the first frame.
    fade->Duration = 0.0f;
    Player::Step();
    fade->Play();
    Player::Step();
    EXPECT_EQ(image->color().a, 1.0f) << "no division by the zero duration";
    EXPECT_FALSE(fade->IsPlaying());
}

// Builds an inactive animated object and, on a separate active object, the transition that plays
// it. The animator gets a Ref made from a raw pointer while this struct holds the shared_ptr, so
// the overlay has to stay in scope as long as the animation is used.
struct AnimatedOverlay {
    // Idle is the looping default state. The Transition clip runs 0.5 s without looping, which is
    // 30 frames at 60 frames per second.
    std::shared_ptr<RuntimeAnimatorController> controller = AnimatorControllerLoader::Load(nlohmann::json::parse(R"({
        "name": "Transition", "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": {"length": 1.0, "loop": true}},
            {"name": "Transition", "clip": {"length": 0.5, "loop": false}}]}]})"));
    Ref<AnimatorTransition> transition;

    AnimatedOverlay() {
        Player::SetFrameRate(60);
        auto object = GameObject::Create("Animated");
        auto animator = object->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
        // Starting inactive lets the test see that Play switches the object on.
        object->SetActive(false);
        transition = GameObject::Create("Effect")->AddComponent<AnimatorTransition>();
        transition->Animator = animator;
        Player::Step();
    }
};

TEST(AnimatorTransitionTest, PlaysUntilItsStateHasRunToTheEndAndAgainOnAReplay) {
    AnimatedOverlay overlay;
    overlay.transition->Play();
    EXPECT_TRUE(overlay.transition->Animator->gameObject()->activeSelf());
    // The limit of 120 frames is 2 s, four times the clip length, so a transition that never ends
    // fails here instead of hanging the run.
    EXPECT_TRUE(Player::RunUntil([&] { return !overlay.transition->IsPlaying(); }, 120));
    // The animator rests in the finished state after the run. A replay therefore starts with that
    // state already current and played out, which must not be taken for its own end.
    EXPECT_TRUE(overlay.transition->Animator->GetCurrentAnimatorStateInfo(0).shortNameHash() ==
                AnimatorTransition::StateHash());

    overlay.transition->Play();
    // Three frames are 0.05 s, a tenth of the clip, so the replay cannot have finished yet.
    Player::Step(3);
    EXPECT_TRUE(overlay.transition->IsPlaying()) << "a replay does not end on the last run's end";
    EXPECT_TRUE(Player::RunUntil([&] { return !overlay.transition->IsPlaying(); }, 120));
}

TEST(AnimatorTransitionTest, StopClearsTheQuestSignalsAndEndsTheWatchWithOrWithoutAQuest) {
    AnimatedOverlay overlay;
    // The first half depends on there being no current quest, so one left over from elsewhere must
    // end the test here.
    ASSERT_FALSE(GlobalGameState::CurrentQuest());
    overlay.transition->Play();
    Player::Step();
    EXPECT_NO_THROW(overlay.transition->Stop()) << "no current quest";
    // 60 frames are 1 s, twice the clip length. A watch that was still running would have seen the
    // end and cleared the playing flag.
    Player::Step(60);
    EXPECT_TRUE(overlay.transition->IsPlaying()) << "the watch ended: the flag is left as it was";

    // The quest is never passed to the transition, so Stop can reach these flags only through
    // shared state.
    const auto quest = QuestProgress::Create();
    quest->SetStartPending(true);
    quest->SetEndPending(true);
    quest->SetChangePending(true);
    overlay.transition->Play();
    overlay.transition->Stop();
    EXPECT_FALSE(quest->StartPending());
    EXPECT_FALSE(quest->EndPending());
    EXPECT_TRUE(quest->ChangePending()) << "only the start and end signals";
}

// Builds an inactive panel of the given width and a slide of type T that moves it. The slide sits
// on its own object, so it stays active while the panel is switched off.
template <class T>
Ref<T> Slide(float width, float startX) {
    auto object = GameObject::Create("Panel");
    auto rect = ui::EnsureRectTransform(object.get());
    rect->set_sizeDelta(Vector2(width, 100));
    auto image = object->AddComponent<ui::Image>();
    object->SetActive(false);
    auto slide = GameObject::Create("Slide")->AddComponent<T>();
    slide->Graphic = image;
    slide->StartX = startX;
    return slide;
}

TEST(SlideTransitionTest, ThePanelSlidesLeftAcrossItsWidthTheFlippedOneDisappearing) {
    Player::SetFrameRate(60);
    // Widths and start positions differ so that the two results cannot be confused. Each panel
    // ends at its start minus its width: 50 - 200 = -150 and 0 - 300 = -300.
    auto plain = Slide<SlideTransition>(200, 50);
    auto flipped = Slide<FlippedSlideTransition>(300, 0);
    Player::Step();
    plain->Play();
    flipped->Play();
    EXPECT_TRUE(plain->Graphic->gameObject()->activeSelf());
    EXPECT_EQ(plain->Graphic->rectTransform()->localScale(), Vector3(1, 1, 1));
    // Negative x and y scales together mirror both axes, which looks like a half turn of the
    // panel.
    EXPECT_EQ(flipped->Graphic->rectTransform()->localScale(), Vector3(-1, -1, 1));
    EXPECT_FLOAT_EQ(plain->Graphic->rectTransform()->localPosition().x, 50.0f);
    EXPECT_TRUE(Player::RunUntil([&] { return !plain->IsPlaying() && !flipped->IsPlaying(); }, 60));
    EXPECT_FLOAT_EQ(plain->Graphic->rectTransform()->localPosition().x, -150.0f);
    EXPECT_FLOAT_EQ(flipped->Graphic->rectTransform()->localPosition().x, -300.0f);
    EXPECT_TRUE(plain->Graphic->gameObject()->activeSelf()) << "the plain slide stays";
    EXPECT_FALSE(flipped->Graphic->gameObject()->activeSelf()) << "the flipped one disappears";
}

TEST(SlideTransitionTest, StopHaltsTheSlideAndIdleStopsChangeNothing) {
    Player::SetFrameRate(60);
    auto plain = Slide<SlideTransition>(200, 0);
    auto flipped = Slide<FlippedSlideTransition>(200, 0);
    Player::Step();
    // The helper leaves the panel inactive, so it is switched on by hand; otherwise an idle Stop
    // that hides it would go unnoticed.
    flipped->Graphic->gameObject()->SetActive(true);
    flipped->Stop();
    EXPECT_TRUE(flipped->Graphic->gameObject()->activeSelf()) << "stopping an idle slide changes nothing";

    plain->Play();
    flipped->Play();
    // Ten frames are a sixth of a second, enough to have left the start at 0 while both slides are
    // still under way.
    Player::Step(10);
    plain->Stop();
    flipped->Stop();
    const float x = plain->Graphic->rectTransform()->localPosition().x;
    EXPECT_LT(x, 0.0f);
    EXPECT_FALSE(plain->IsPlaying());
    // Stopping the flipped slide halfway hides its panel just as reaching the end does.
    EXPECT_FALSE(flipped->Graphic->gameObject()->activeSelf());
    // A tween that survived Stop would keep moving the panel during this further second.
    Player::Step(60);
    EXPECT_FLOAT_EQ(plain->Graphic->rectTransform()->localPosition().x, x) << "the tween was killed";
    EXPECT_TRUE(plain->Graphic->gameObject()->activeSelf());
}

TEST(ObjectLoadingViewTest, ShowsAndHidesItsObject) {
    auto view = GameObject::Create("View")->AddComponent<ObjectLoadingView>();
    view->ShownObject = GameObject::Create("Spinner");
    view->ShownObject->SetActive(false);
    view->Show();
    EXPECT_TRUE(view->ShownObject->activeSelf());
    EXPECT_TRUE(view->IsShown());
    view->SetProgress(0.5f);
    Player::Step();
    view->Hide();
    EXPECT_FALSE(view->ShownObject->activeSelf());
    EXPECT_FALSE(view->IsShown());
}

TEST(SceneDirectorTransitionsTest, TheBundledDirectorFindsEveryEffectAndViewByName) {
    // The data path has to point at the test content before the director is requested, because the
    // effects and views looked up below come from there.
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    Player::SetFrameRate(60);
    const auto director = SceneDirector::Instance();
    ASSERT_TRUE(director);
    const auto transition = director->Transition;
    for (const std::string& name :
         {StaticDefault<FadeOverlayTransition>::Value(), StaticDefault<CaptureFadeInTransition>::Value(),
          StaticDefault<CaptureFadeOutTransition>::Value(), StaticDefault<AnimatorTransition>::Value(),
          StaticDefault<SlideTransition>::Value(), StaticDefault<FlippedSlideTransition>::Value()}) {
        transition->Play(name);
        // The assertion guards the dereference on the next line and names the key that was not
        // found.
        ASSERT_TRUE(transition->CurrentEffect()) << name;
        EXPECT_EQ(transition->CurrentEffect()->Name(), name);
        EXPECT_TRUE(transition->IsPlaying()) << name;
        Player::Step();
        transition->Stop();
    }
    const auto progress = director->Progress;
    progress->ShowView(StaticDefault<ObjectLoadingView>::Value());
    EXPECT_TRUE(progress->IsShowing());
    // Passing true includes inactive objects. Exactly one view is required because the checks
    // below index the first element.
    const auto views = Object::FindObjectsOfType<ObjectLoadingView>(true);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(views[0]->IsShown());
    // activeInHierarchy also needs every parent to be active, so it proves the object is really
    // visible, while the check after HideView looks at the object's own flag.
    EXPECT_TRUE(views[0]->ShownObject->activeInHierarchy());
    progress->HideView();
    EXPECT_FALSE(views[0]->ShownObject->activeSelf());
}

}  // namespace
}  // namespace orvane
