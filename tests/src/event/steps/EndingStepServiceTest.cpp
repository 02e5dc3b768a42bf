// The ending service on a content folder with a field scene and the ending's scene: leaving is busy
// for the whole switch and hides the new scene's ending once, a busy director refuses it without a
// trace, and the two ending steps with and without a sequence.
#include "event/steps/EndingStepService.h"

#include "src/presentation/EventUiFixture.h"
#include "src/presentation/ResumeFixture.h"

#include "boot/scenes/SceneDirector.h"
#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scene/SceneNamedObjectRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/EndingSequence.h"
#include "presentation/time/WorldPauseController.h"
#include "ui/hud/HudRoot.h"

#include "engine/Engine.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ending_step_service_test {

using namespace engine;
using namespace orvane;

// The field (the fixture's Hub) with its directory, a paused world and a HUD; the ending scene
// holds a sequence over a shown picture.
class EndingStepServiceTest : public resumetest::ResumeFixture {
protected:
    void SetUp() override {
        ResumeFixture::SetUp();
        // Fixes the frame length, so frame counts below can be read as time: 90 frames are 1.5 s.
        Player::SetFrameRate(60);
        // The reference 2 in ShownObject points to the child with id 2, so the loaded sequence has
        // a picture that can be hidden.
        Write("scenes/Ending.json", R"({"objects": [
          {"name": "EndingRoot", "components": [{"type": "EndingSequence", "fields": {"ShownObject": {"ref": 2}}}],
           "children": [{"id": 2, "name": "EndingPicture"}]}]})");
        director = SceneDirector::Instance();
        service = GameObject::Create("Services")->AddComponent<EndingStepService>();
        directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        // Gives the registry something to lose, so that clearing it can be observed.
        directory->Registry->RegisterObject(Ref<Object>(GameObject::Create("Lamp")), "Lamp");
        GlobalGameState::SetWorldPause(std::make_shared<WorldPauseController>());
        // Paused beforehand, so that a running world afterwards is the work of the leave.
        GlobalGameState::WorldPause()->Pause();
        hud = GameObject::Create("Hud")->AddComponent<HudRoot>();
        // Taken as a baseline, because other parts may already listen; the tests compare with it
        // instead of with zero.
        loadedHandlers = director->SwitchLoaded.size();
    }

    // Searches anew on each call, since a scene switch replaces the sequence.
    static Ref<EndingSequence> Sequence() { return Object::FindObjectOfType<EndingSequence>(); }

    Ref<SceneDirector> director;
    Ref<EndingStepService> service;
    Ref<SceneObjectDirectory> directory;
    Ref<HudRoot> hud;
    size_t loadedHandlers = 0;
};

TEST_F(EndingStepServiceTest, LeavingIsBusyThroughTheSwitchAndHidesTheNewScenesEndingOnce) {
    // Taken before leaving, so the check below looks at the field's own registry and not at one
    // that comes with the new scene.
    const auto registry = directory->Registry;
    const auto step = service->LeaveToFixedScene();
    EXPECT_TRUE(director->IsBusy());
    EXPECT_FALSE(registry->TryGetObject("Lamp")) << "the field's registry is cleared";
    EXPECT_TRUE(GlobalGameState::WorldPause()->IsRunning());
    EXPECT_FALSE(GlobalGameState::Hud()) << "the HUD is destroyed";

    int busyFrames = 0;
    // The bound of 900 frames, 15 s, keeps a stuck switch from hanging the test; the assertion
    // after the loop tells the two endings apart.
    while (director->IsBusy() && busyFrames < 900) {
        step->Tick();
        EXPECT_FALSE(step->IsFinished());
        step->Advance();
        EXPECT_FALSE(step->IsFinished()) << "a skip does not end it";
        Player::Step();
        ++busyFrames;
    }
    ASSERT_FALSE(director->IsBusy());
    // The last tick in the loop still saw a busy director. The step notices the end of the switch
    // when it is ticked, so it needs one more.
    step->Tick();
    EXPECT_TRUE(step->IsFinished());
    EXPECT_EQ(director->ActiveSceneName(), EndingStepService::FixedSceneName);
    ASSERT_TRUE(Sequence());
    EXPECT_FALSE(Sequence()->ShownObject->activeSelf()) << "the new scene's ending is hidden";
    // A handler left behind would also hide the ending in the later switch, which the last check
    // rules out.
    EXPECT_EQ(director->SwitchLoaded.size(), loadedHandlers) << "the handler went with its run";

    // A later switch to the same scene keeps its ending as the scene has it.
    director->SwitchScene(SwitchRequest{std::string(EndingStepService::FixedSceneName), nullptr, "", "", ""});
    ASSERT_TRUE(StepUntilIdle(director));
    ASSERT_TRUE(Sequence());
    EXPECT_TRUE(Sequence()->ShownObject->activeSelf());
}

// A switch already under way makes the director busy. The leave must refuse before it touches
// anything: the HUD still exists, the world is still paused and the handler count is unchanged.
TEST_F(EndingStepServiceTest, ABusyDirectorRefusesTheLeaveAndNothingChangesNowOrAfterwards) {
    director->SwitchScene(SwitchRequest{"Village_Day", nullptr, "", "", ""});
    EXPECT_THROW(service->LeaveToFixedScene(), std::logic_error);
    EXPECT_EQ(director->SwitchLoaded.size(), loadedHandlers) << "no handler is left behind";
    EXPECT_TRUE(GlobalGameState::Hud());
    EXPECT_FALSE(GlobalGameState::WorldPause()->IsRunning());
    // Lets the first switch finish, since the one to the ending's scene below needs an idle
    // director.
    ASSERT_TRUE(StepUntilIdle(director));
    EXPECT_EQ(director->ActiveSceneName(), "Village_Day");

    // The ending's scene, reached another way later, is not hidden by the refused leave.
    director->SwitchScene(SwitchRequest{std::string(EndingStepService::FixedSceneName), nullptr, "", "", ""});
    ASSERT_TRUE(StepUntilIdle(director));
    ASSERT_TRUE(Sequence());
    EXPECT_TRUE(Sequence()->ShownObject->activeSelf());
}

// The field scene has no EndingSequence. Both calls return the one shared empty step, hence the
// comparison of pointers, and each logs its own error.
TEST_F(EndingStepServiceTest, WithoutASequenceTheEndingStepsAreEmptyAndLogged) {
    EXPECT_EQ(service->ShowEnding().get(), EmptyEventStep::Instance().get());
    EXPECT_EQ(service->PlayEndingAnimation().get(), EmptyEventStep::Instance().get());
    size_t errors = 0;
    for (const auto& entry : Debug::Captured())
        errors += entry.type == LogType::Error && entry.message == EndingStepService::NoEndingLog;
    EXPECT_EQ(errors, 2u);
}

TEST_F(EndingStepServiceTest, TheShowRunsOutItsFadeWhileASkipEndsOnlyTheAnimation) {
    const Ref<EndingSequence> sequence = GameObject::Create("Ending")->AddComponent<EndingSequence>();
    const Ref<GameObject> picture = GameObject::Create("Picture");
    // Picture and animator start switched off, so that the two service calls have something
    // visible to turn on.
    picture->SetActive(false);
    const auto material = Object::New<Material>();
    picture->AddComponent<MeshRenderer>()->set_sharedMaterials({material.get()});
    sequence->ShownObject = picture;
    // A one-shot clip of two seconds. The ten frames below cover about 0.17 s, so neither the clip
    // nor the fade can be over by then.
    const auto controller = orvane::testing::OneShotController(2.0f);
    sequence->EndingAnimator = orvane::testing::AddAnimator(GameObject::Create("Cast").get(), controller);
    sequence->EndingAnimator->set_enabled(false);

    const auto show = service->ShowEnding();
    const auto animation = service->PlayEndingAnimation();
    EXPECT_TRUE(picture->activeSelf());
    Player::Step(10);
    for (const auto& step : {show, animation}) {
        step->Tick();
        EXPECT_FALSE(step->IsFinished());
    }
    // Both steps get the same skip, and the difference lies in how they take it: the animation is
    // finished at once, the show goes on until its fade is done.
    show->Advance();
    animation->Advance();
    EXPECT_FALSE(show->IsFinished()) << "the show cannot be skipped";
    EXPECT_TRUE(animation->IsFinished());
    Player::Step(2);
    EXPECT_FALSE(sequence->EndingAnimator->enabled());
    // A normalized time of 1 is the clip's end. About twelve frames, 0.2 s of the two seconds,
    // have passed, so it can have got there only by a jump.
    EXPECT_GE(sequence->EndingAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.0f) << "jumped to its end";

    // The show is ticked by hand, once per pass, because nothing else drives it here. Ninety
    // frames leave half a second beyond the one-second fade.
    ASSERT_TRUE(Player::RunUntil([&] {
        show->Tick();
        return show->IsFinished();
    }, 90));
    EXPECT_GE(Time::time(), 1.0f) << "the fade-in takes its second";
}

}  // namespace ending_step_service_test
