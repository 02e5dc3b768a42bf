// The ending's two routines: the animator played once, the object shown with a fade-in.
#include "gameplay/EndingSequence.h"

#include "character/presentation/effects/RendererFade.h"
#include "event/player/EventScriptPlayer.h"

#include "engine/Engine.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/Renderer.h"

#include "src/presentation/EventUiFixture.h"

#include <gtest/gtest.h>

namespace ending_sequence_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using orvane::EndingSequence;

struct EndingScene {
    Ref<EndingSequence> ending = GameObject::Create("Ending")->AddComponent<EndingSequence>();
    // The play has to end between the 10 and 40 frames stepped below, which at 60 frames a second
    // is between about 0.17 and 0.67 seconds.
    std::shared_ptr<engine::RuntimeAnimatorController> controller = orvane::testing::OneShotController(0.5f);

    // The fixed rate turns step counts into time: 30 steps are half a second.
    EndingScene() { Player::SetFrameRate(60); }

    Ref<engine::Animator> GiveAnimator() {
        auto animator = orvane::testing::AddAnimator(GameObject::Create("Cast").get(), controller);
        // Disabled first, so that the enabled check after the call shows the routine itself
        // switching the animator on.
        animator->set_enabled(false);
        ending->EndingAnimator = animator;
        return animator;
    }
};

TEST(EndingSequenceTest, PlayOnceRunsTheStateToItsEndOrJumpsThereWhenCancelled) {
    EndingScene s;
    EXPECT_TRUE(s.ending->AnimatorPlayOnceAsync({}).IsCompleted()) << "no animator: done at once";

    auto animator = s.GiveAnimator();
    auto played = s.ending->AnimatorPlayOnceAsync({});
    EXPECT_TRUE(animator->enabled());
    Player::Step(10);
    EXPECT_FALSE(played.IsCompleted());
    Player::Step(30);
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_FALSE(animator->enabled());
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.0f);

    // Cancelled within the first frame, or later on: left at the end and disabled.
    for (const int framesBeforeCancel : {0, 5}) {
        // The earlier run left the animator at its end, where the final check on normalizedTime
        // would hold without the routine doing anything. Play rewinds to 0, and the zero-length
        // update applies that without advancing time.
        animator->Play("Pop", 0, 0.0f);
        animator->Update(0.0f);
        task::CancellationTokenSource source;
        auto cancelled = s.ending->AnimatorPlayOnceAsync(source.Token());
        // With 0 no frame passes before the cancel; 5 is well short of the 10 frames after which
        // the uncancelled play was still running.
        Player::Step(framesBeforeCancel);
        source.Cancel();
        Player::Step(2);
        EXPECT_TRUE(cancelled.IsCompleted()) << framesBeforeCancel;
        // Cancelling ends the task as a success, so code awaiting it carries on to its next step
        // instead of getting a cancellation exception.
        EXPECT_EQ(cancelled.Status(), task::TaskStatus::Succeeded);
        EXPECT_FALSE(animator->enabled());
        EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.0f) << framesBeforeCancel;
    }
}

TEST(EndingSequenceTest, ShowAndFadeInFadesTheObjectInOverOneSecondOfGameTime) {
    EndingScene s;
    auto shown = GameObject::Create("Shown");
    shown->SetActive(false);
    auto renderer = shown->AddComponent<engine::MeshRenderer>();
    auto material = engine::Object::New<engine::Material>();
    renderer->set_sharedMaterials({material.get()});
    s.ending->ShownObject = shown;
    // Reads the colour override of material slot 0 on the renderer, because the fade is expected
    // there and not in the shared material.
    const auto alpha = [&renderer] {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block, 0);
        return block.GetColor(orvane::RendererFade::ColorPropertyId()).a;
    };

    s.ending->StartShowAndFadeIn();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_TRUE(s.ending->IsShowing());
    // 30 of the 60 frames in one second give an alpha near 0.5; the tolerance of 0.05 allows about
    // three frames of drift.
    Player::Step(30);
    EXPECT_NEAR(alpha(), 0.5f, 0.05f);
    EXPECT_TRUE(s.ending->IsShowing());
    // 65 frames in all, five past the full second, so alpha must have settled at exactly 1.
    Player::Step(35);
    EXPECT_EQ(alpha(), 1.0f);
    EXPECT_FALSE(s.ending->IsShowing());

    s.ending->Hide();
    EXPECT_FALSE(shown->activeSelf());
}

TEST(EndingSequenceTest, WithoutAnObjectItShowsUntilTheNextEventEndsAndWaitsForItOnce) {
    EndingScene s;
    auto& finished = orvane::EventScriptPlayer::EventFinished();
    // The event is reached statically and may hold other handlers, so the checks compare with this
    // starting size and not with zero.
    const size_t before = finished.size();
    for (int i = 0; i < 3; ++i) s.ending->StartShowAndFadeIn();
    Player::Step();
    EXPECT_TRUE(s.ending->IsShowing());
    EXPECT_EQ(finished.size(), before + 1) << "one handler however often it runs";

    finished.Invoke();
    EXPECT_FALSE(s.ending->IsShowing());
    EXPECT_EQ(finished.size(), before) << "the handler goes once it has run";

    // A sequence destroyed while it waits takes its handler with it.
    s.ending->StartShowAndFadeIn();
    Player::Step();
    EXPECT_EQ(finished.size(), before + 1);
    // Destruction is carried out by the following step, and only then is the handler count back at
    // its starting size.
    GameObject::Destroy(s.ending->gameObject());
    Player::Step();
    EXPECT_EQ(finished.size(), before);
    // With the owner destroyed, invoking the event must run without touching it.
    finished.Invoke();
}

}  // namespace ending_sequence_test
