/*
 * Advances the engine frame by frame with Player::Step to test two components that work over time.
 * DelayStep returns a task that completes once enough scaled time has passed. BehaviourStateLabel
 * picks a behaviour of its target by index at start, then writes one of two texts when that
 * behaviour's enabled flag changes. The tests count text writes and caught exceptions, so needless
 * repeats fail even where the visible text is right.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "character/utilities/BehaviourStateLabel.h"
#include "character/utilities/DelayStep.h"
#include "engine/Engine.h"
#include "ui/tmp/TMP_Text.h"

namespace {

using namespace engine;
using namespace orvane;

// At 60 frames a second, 29 frames make about 0.483 s, just short of 0.5, and the 30th completes
// the wait. The 120 paused frames would add 2 s if unscaled time were counted.
TEST(DelayStep, CompletesAfterItsSecondsOfScaledTime) {
    auto step = GameObject::Create("Step")->AddComponent<DelayStep>();
    EXPECT_FLOAT_EQ(step->Seconds, 1.0f);
    step->Seconds = 0.5f;
    auto wait = step->WaitAsync();
    Player::Step(29);  // 29/60 s
    EXPECT_FALSE(wait.IsCompleted());
    Time::set_timeScale(0.0f);
    Player::Step(120);  // paused: the wait holds
    EXPECT_FALSE(wait.IsCompleted());
    Time::set_timeScale(1.0f);
    Player::Step(1);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.Status(), task::TaskStatus::Succeeded);
}

TEST(DelayStep, RefusesNegativeSeconds) {
    auto step = GameObject::Create("Step")->AddComponent<DelayStep>();
    step->Seconds = -1.0f;
    // The exception comes out of the call itself, not through the returned task.
    EXPECT_THROW(step->WaitAsync(), std::invalid_argument);
}

// A label that counts how often its text is set.
class CountingText : public ui::TextMeshProUGUI {
public:
    int sets = 0;
    void set_text(std::string t) override {
        // Counts a write of the same text too, which a comparison of the text alone would miss.
        ++sets;
        TextMeshProUGUI::set_text(std::move(t));
    }
};

class Watched : public MonoBehaviour {};
class Other : public MonoBehaviour {};

// Members are initialised in the order of declaration: target must come before the components
// added to it, and first before watched, so that index 0 is first and the default index 1 is
// watched.
struct LabelScene {
    Ref<GameObject> target = GameObject::Create("Target");
    Ref<Other> first = target->AddComponent<Other>();
    Ref<Watched> watched = target->AddComponent<Watched>();
    Ref<CountingText> text = GameObject::Create("Text")->AddComponent<CountingText>();
    Ref<BehaviourStateLabel> label;

    explicit LabelScene(int index = 1) {
        label = GameObject::Create("Label")->AddComponent<BehaviourStateLabel>();
        label->Label = text;
        label->Target = target;
        label->Index = index;
        label->TextWhenDisabled = "off";
        label->TextWhenEnabled = "on";
        text->set_text("initial");
        // Forgets the write just made, so the tests count only what the label writes.
        text->sets = 0;
    }
};

TEST(BehaviourStateLabel, ShowsTheFlagOnItsFirstFrameAndOnEachChange) {
    LabelScene s;
    s.watched->set_enabled(false);
    Player::Step(1);  // Start
    EXPECT_EQ(s.label->Watched, Ref<MonoBehaviour>(s.watched));
    Player::Step(1);
    EXPECT_EQ(s.text->text(), "off");
    EXPECT_EQ(s.text->sets, 1);
    Player::Step(3);
    EXPECT_EQ(s.text->sets, 1);

    s.watched->set_enabled(true);
    Player::Step(1);
    EXPECT_EQ(s.text->text(), "on");
    EXPECT_EQ(s.text->sets, 2);

    // Off and on again between two reads: nothing to show.
    s.watched->set_enabled(false);
    s.watched->set_enabled(true);
    Player::Step(2);
    EXPECT_EQ(s.text->sets, 2);

    s.watched->set_enabled(false);
    Player::Step(1);
    EXPECT_EQ(s.text->text(), "off");
    EXPECT_EQ(s.text->sets, 3);

    // The watch ends with the label.
    Object::Destroy(s.label);
    // Lets a frame pass before the flag changes, so that the label is already gone when there
    // would be something to show.
    Player::Step(1);
    s.watched->set_enabled(true);
    Player::Step(2);
    EXPECT_EQ(s.text->sets, 3);
}

TEST(BehaviourStateLabel, DoesNothingWithoutATarget) {
    LabelScene s;
    // Has to happen before the first step, because the label looks up its behaviour in Start.
    s.label->Target = {};
    Player::Step(5);
    EXPECT_FALSE(s.label->Watched);
    EXPECT_EQ(s.text->text(), "initial");
    EXPECT_EQ(s.text->sets, 0);
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

// The target has two behaviours, so 0 and 1 are valid; 2 is the first index past the end and -1
// lies below the range. Five frames give one exception, so the failed start is not tried again.
TEST(BehaviourStateLabel, AnIndexOutsideTheBehavioursFailsAtStart) {
    for (int index : {2, -1}) {
        SCOPED_TRACE(index);
        // Without this the second round could find the message logged by the first.
        Debug::ClearCaptured();
        LabelScene s(index);
        const auto before = Player::exceptionsCaught();
        Player::Step(5);
        EXPECT_EQ(Player::exceptionsCaught(), before + 1);
        EXPECT_TRUE(Debug::Contains(LogType::Exception, "outside the 2 behaviours of Target"));
        EXPECT_FALSE(s.label->Watched);
        EXPECT_EQ(s.text->text(), "initial");
        EXPECT_EQ(s.text->sets, 0);
    }
}

// The label has written "on" once before the behaviour goes. Ten more frames then bring a single
// exception and no further write, so the last text stays.
TEST(BehaviourStateLabel, ADestroyedBehaviourEndsTheWatchAfterOneReportedFailure) {
    LabelScene s;
    Player::Step(2);
    EXPECT_EQ(s.text->text(), "on");
    const auto before = Player::exceptionsCaught();
    Object::DestroyImmediate(s.watched);
    Player::Step(10);
    EXPECT_EQ(Player::exceptionsCaught(), before + 1);
    EXPECT_EQ(s.text->text(), "on");
    EXPECT_EQ(s.text->sets, 1);
}

}  // namespace
