/*
 * Plays a ScreenTransition with effects whose length is counted in updates and that write each
 * play and stop to the shared journal, so the tests can check order as well as state. The first
 * two tests drive the transition directly; the last hands it to the director and counts the frames
 * its coroutine takes. The journal outlives a single case, so the table loops empty it before each
 * one.
 */
#include "SceneFixture.h"

#include "boot/scenes/ITransitionEffect.h"
#include "boot/scenes/NamedComponent.h"
#include "boot/scenes/ScreenTransition.h"

namespace scenetest {
namespace {

using orvane::ScreenTransition;
using orvane::StaticDefault;

// An effect that plays for Frames updates and notes its plays and stops; N tells classes apart.
template <int N>
class FramesEffect : public orvane::NamedComponent, public orvane::ITransitionEffect {
public:
    int Frames = 2;
    int plays = 0;
    // The name hangs on the concrete class, which is why N gives each effect a type of its own:
    // Play has only the name to choose by.
    const std::string& Name() const override { return StaticDefault<FramesEffect<N>>::Value(); }
    bool IsPlaying() const override { return left_ > 0; }
    void Play() override {
        ++plays;
        left_ = Frames;
        Note("effect " + std::to_string(N) + " play");
    }
    void Stop() override {
        left_ = 0;
        Note("effect " + std::to_string(N) + " stop");
    }

protected:
    // With Frames at 2, left_ goes 2, 1, 0 and IsPlaying turns false after the second update; the
    // guard keeps an idle effect at 0.
    void Update() override {
        if (left_ > 0) --left_;
    }

private:
    int left_ = 0;
};

struct Effects {
    engine::Ref<ScreenTransition> transition;
    engine::Ref<FramesEffect<1>> one;
    engine::Ref<FramesEffect<2>> two;
};

Effects MakeEffects() {
    auto object = engine::GameObject::Create("Transitions");
    Effects e{object->AddComponent<ScreenTransition>(), object->AddComponent<FramesEffect<1>>(),
              object->AddComponent<FramesEffect<2>>()};
    e.transition->Effects = {e.one, e.two};
    return e;
}

TEST(ScreenTransitionTest, PlayByName) {
    struct Case {
        const char* what;
        std::vector<int> played;  // 1, 2: the effect played by name; 0: a name no effect has
        std::vector<std::string> noted;
        int current;  // the effect current at the end, 0 for none
    };
    const Case cases[] = {
        {"unknown name", {0}, {}, 0},
        {"unknown name leaves the current effect playing", {1, 0}, {"effect 1 play"}, 1},
        {"the playing effect is not restarted", {1, 1}, {"effect 1 play"}, 1},
        {"another effect stops the first before it starts", {1, 2}, {"effect 1 play", "effect 1 stop", "effect 2 play"}, 2},
    };
    for (const Case& c : cases) {
        Journal().clear();
        auto e = MakeEffects();
        // No frame is stepped between the plays, so effect 1 is still playing when the second name
        // arrives.
        for (int n : c.played)
            e.transition->Play(n == 1 ? e.one->Name() : n == 2 ? e.two->Name() : std::string("no such effect"));
        EXPECT_EQ(Journal(), c.noted) << c.what;
        const bool playing = c.current != 0;
        EXPECT_EQ(e.transition->IsPlaying(), playing) << c.what;
        const engine::Ref<orvane::ITransitionEffect> expected =
            c.current == 1 ? engine::Ref<orvane::ITransitionEffect>(e.one)
                           : c.current == 2 ? engine::Ref<orvane::ITransitionEffect>(e.two) : nullptr;
        EXPECT_EQ(e.transition->CurrentEffect(), expected) << c.what;
    }
}

TEST(ScreenTransitionTest, AFinishedEffectPlaysAgainAndStopEndsItAtOnce) {
    auto e = MakeEffects();
    e.transition->Play(e.one->Name());
    // Two updates use up the effect's 2 frames and the third is spare, so the next Play by the
    // same name meets a finished effect and starts it again.
    engine::Player::Step(3);
    EXPECT_FALSE(e.transition->IsPlaying());
    e.transition->Play(e.one->Name());
    EXPECT_EQ(e.one->plays, 2);
    e.transition->Stop();
    EXPECT_FALSE(e.transition->IsPlaying());
    EXPECT_FALSE(e.transition->CurrentEffect());
}

TEST_F(SceneFixture, TheDirectorsTransitionRoutineWaitsForTheEffect) {
    auto director = Director();
    auto e = MakeEffects();
    director->Transition = e.transition;
    struct Case {
        std::string name;
        int frames;  // frames after the start until the routine ends
    };
    // Started between frames: it plays at the end of the next frame and ends in the first frame
    // after that in which nothing plays.
    const Case cases[] = {{"", 2}, {"no such effect", 2}, {e.one->Name(), 3}};
    // If effect 1's routine starts in frame S, the effect plays at the end of S+1, the updates of
    // S+2 and S+3 bring it from 2 to 0, and the routine ends in S+3. With no effect to wait for,
    // it ends in S+2.
    for (const Case& c : cases) {
        Journal().clear();
        const int start = engine::Time::frameCount();
        auto routine = director->StartCoroutine(director->PlayTransition(c.name));
        EXPECT_TRUE(Journal().empty()) << "nothing before the end of the frame";
        ASSERT_TRUE(engine::Player::RunUntil([&] { return routine->finished(); }, 20));
        EXPECT_EQ(engine::Time::frameCount() - start, c.frames) << "'" << c.name << "'";
        EXPECT_TRUE(Noted("TransitionStarted"));
        EXPECT_EQ(Journal().back(), "TransitionFinished");
    }

    Journal().clear();
    // The argument decides whether the finish is announced: false stays silent, true announces it
    // even though nothing plays any more.
    director->StopTransition(false);
    EXPECT_FALSE(Noted("TransitionFinished"));
    director->StopTransition(true);
    EXPECT_TRUE(Noted("TransitionFinished"));
}

}  // namespace
}  // namespace scenetest
