/*
 * Frame-stepped tests of a flickering light, a switch between two object groups, a prefab list and
 * two records of default values. The light and the switch get their public fields set right after
 * AddComponent and act on them in a later Player::Step, so that order matters when a test is
 * changed. The recorder component implements the target interface of the second record and turns
 * forwarded calls into text, which lets one comparison check both arguments and order.
 */
#include "presentation/records/DefaultsHolderA.h"
#include "presentation/records/DefaultsHolderB.h"
#include "presentation/effects/LightFlicker.h"
#include "presentation/scene/PrefabList.h"
#include "presentation/scene/QuestActiveSwitch.h"

#include "foundation/state/GameState.h"

#include "engine/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Light.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

// Records what DefaultsRecordB forwards to it.
class ForwardRecorder : public engine::MonoBehaviour, public IDefaultsTarget {
public:
    // One entry per call, in order of arrival. std::to_string prints a float with six decimals, so
    // ApplyPair(2, 3) is kept as "pair 2.000000 3.000000", the form the expectation must use.
    std::vector<std::string> Calls;
    void ApplyPair(float second, float third) override {
        Calls.push_back("pair " + std::to_string(second) + " " + std::to_string(third));
    }
    void ApplySingle(float first) override { Calls.push_back("single " + std::to_string(first)); }
    void ApplyOther(float first, float second) override {
        Calls.push_back("other " + std::to_string(first) + " " + std::to_string(second));
    }
};

namespace {

using namespace engine;

// The light follows the noise of (speed x game time, 0) scaled by the amplitude and clamped: with
// amplitude 2 it sits at the maximum whenever the noise is above 0.5, and a minimum above the
// maximum moves it the other way.
TEST(LightFlicker, FollowsTheClampedNoiseOfGameTime) {
    // At a fixed 60 frames a second the 120 steps below sample about two seconds of noise for each
    // case.
    Player::SetFrameRate(60);
    struct Case {
        float speed, amplitude, minimum, maximum;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 0.5f, 1.5f},   // the defaults
        {3.7f, 2.0f, 0.5f, 1.5f},   // saturates at the maximum above noise 0.5
        {2.3f, 1.0f, 2.0f, 1.0f},   // minimum above maximum
        {5.1f, 0.25f, 0.0f, 4.0f},  // a small amplitude
    };
    for (const Case& c : cases) {
        auto flicker = GameObject::Create("Lamp")->AddComponent<LightFlicker>();
        flicker->Light = flicker->gameObject()->AddComponent<Light>();
        flicker->Speed = c.speed;
        flicker->Amplitude = c.amplitude;
        flicker->MinIntensity = c.minimum;
        flicker->MaxIntensity = c.maximum;
        // These counters keep the per-frame comparison from passing on too little: each case must
        // see frames strictly inside the clamp, and the amplitude 2 case must also see saturated
        // ones.
        int saturated = 0, inside = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Player::Step();
            // Recomputed after the step from the same Time::time() the component saw in that
            // frame; reading the time before the step would compare two different noise samples.
            const float noise = Mathf::PerlinNoise(c.speed * Time::time(), 0.0f);
            const float e = Mathf::Clamp01(noise * c.amplitude);
            const float intensity = flicker->Light->intensity();
            // With speed 3.7 and amplitude 2, a noise of 0.4 gives e = 0.8 and 0.5 + 1.0 x 0.8 =
            // 1.3, while a noise of 0.6 gives 1.2, clamped to 1, and so 1.5.
            EXPECT_FLOAT_EQ(intensity, c.minimum + (c.maximum - c.minimum) * e) << c.speed << " at " << Time::time();
            if (c.amplitude == 2.0f && noise > 0.5f) {
                EXPECT_FLOAT_EQ(intensity, c.maximum);
                ++saturated;
            } else if (e > 0.0f && e < 1.0f) {
                ++inside;
            }
            // For the limits 2 and 1 the span is -1, so the intensity falls from 2 towards 1 as
            // the noise grows and the minimum becomes the upper bound.
            if (c.minimum > c.maximum) {
                EXPECT_LE(intensity, c.minimum);
            }
        }
        EXPECT_GT(inside, 0) << c.speed;
        if (c.amplitude == 2.0f) {
            EXPECT_GT(saturated, 0) << "the noise went above 0.5";
        }
        Object::Destroy(flicker->gameObject().get());
    }
}

TEST(QuestActiveSwitch, ShowsOneGroupAtStartUpOnly) {
    auto shownActive = GameObject::Create("Active");
    auto shownIdle = GameObject::Create("Idle");
    GameState::IsQuestActive = true;
    auto switcher = GameObject::Create("Switch")->AddComponent<QuestActiveSwitch>();
    // The empty second element has to be passed over without disturbing the objects next to it.
    switcher->ShownWhileQuestActive = {shownActive, {}};
    switcher->ShownWhileNoQuest = {shownIdle};
    Player::Step();
    EXPECT_TRUE(shownActive->activeSelf());
    EXPECT_FALSE(shownIdle->activeSelf());

    GameState::IsQuestActive = false;
    Player::Step(3);
    EXPECT_TRUE(shownActive->activeSelf()) << "a later change of the flag is not followed";
    EXPECT_FALSE(shownIdle->activeSelf());

    // A new switch over the same two objects reads the flag afresh and swaps the groups. The
    // unchanged result above therefore comes from the first switch acting once, not from objects
    // that cannot change.
    auto second = GameObject::Create("Second")->AddComponent<QuestActiveSwitch>();
    second->ShownWhileQuestActive = {shownActive};
    second->ShownWhileNoQuest = {shownIdle};
    Player::Step();
    EXPECT_FALSE(shownActive->activeSelf());
    EXPECT_TRUE(shownIdle->activeSelf());
}

TEST(PrefabList, InstantiatesByIndexAndRefusesOthers) {
    std::shared_ptr<GameObject> prefab = GameObject::CreateAsset("Rock");
    prefab->transformPtr()->set_position(Vector3(1, 2, 3));
    auto owner = GameObject::Create("Owner");
    // The owner stands away from the origin so that a copy placed relative to it would show: it
    // would end at (11, 2, 3) instead of (1, 2, 3).
    owner->transformPtr()->set_position(Vector3(10, 0, 0));
    auto list = owner->AddComponent<PrefabList>();
    list->Prefabs = {Ref<GameObject>(prefab.get()), {}};

    Ref<GameObject> rock = list->Instantiate(0);
    ASSERT_TRUE(rock);
    EXPECT_NE(rock.get(), prefab.get());
    EXPECT_EQ(rock->transformPtr()->parent(), nullptr);
    EXPECT_EQ(rock->transformPtr()->position(), Vector3(1, 2, 3)) << "the prefab's own pose";

    EXPECT_FALSE(list->Instantiate(1)) << "an empty element gives none";
    EXPECT_TRUE(Debug::Contains(LogType::Error, "The Object you want to instantiate is null."));
    // Of the two elements, index 2 is the first past the end and -1 the last before the start.
    // Both must throw, unlike index 1, which is in range and merely empty. The try block is there
    // because the message text is compared too.
    for (int32_t index : {2, -1}) {
        try {
            list->Instantiate(index);
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "PrefabList: no prefab at index " + std::to_string(index) + " of 2");
        }
    }
}

TEST(DefaultsRecords, HoldTheirDefaultsAndForwardInOrder) {
    auto holderA = GameObject::Create("A")->AddComponent<DefaultsHolderA>();
    const DefaultsRecordA& a = holderA->Record;
    EXPECT_EQ((std::vector<float>{a.Value1, a.Value2, a.Value3, a.Value4, a.Value5, a.Value6, a.Value7, a.Value8}),
              (std::vector<float>{0.2f, 1.0f, 5.0f, 5.0f, 0.5f, 1.0f, 0.0f, 1.0f}));

    auto holderB = GameObject::Create("B")->AddComponent<DefaultsHolderB>();
    DefaultsRecordB& b = holderB->Record;
    // Pointers let one loop check fourteen separate members. The two tables below are matched by
    // position, so a group added or moved here must be added or moved there as well.
    const DefaultsGroup* groups[] = {&b.Group1,  &b.Group2,  &b.Group3,  &b.Group4,  &b.Group5,
                                     &b.Group6,  &b.Group7,  &b.Group8,  &b.Group9,  &b.Group10,
                                     &b.Group11, &b.Group12, &b.Group13, &b.Group14};
    const int32_t counts[] = {20, 20, 20, 40, 40, 40, 40, 40, 20, 20, 40, 30, 30, 30};
    const float scales[] = {1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 2, 1, 1, 1};
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(groups[i]->Count, counts[i]) << "group " << i + 1;
        EXPECT_EQ(groups[i]->Offset, Vector3::zero()) << "group " << i + 1;
        EXPECT_FLOAT_EQ(groups[i]->Scale, scales[i]) << "group " << i + 1;
    }
    EXPECT_FLOAT_EQ(b.LooseValue, 0.5f);

    EXPECT_THROW(b.ForwardA(1, 2, 3), NullReferenceException) << "no target";
    auto recorder = GameObject::Create("Target")->AddComponent<ForwardRecorder>();
    // The same component is handed over twice, as the interface that receives the calls and as a
    // plain object reference; setting one does not set the other.
    b.Target = recorder.As<IDefaultsTarget>();
    b.SetReferenceA(Ref<Object>(recorder.get()));
    EXPECT_EQ(b.ReferenceA().get(), recorder.get());
    // ForwardA sends its last two arguments to ApplyPair first and its first one to ApplySingle
    // afterwards. The five distinct numbers make any swapped argument visible.
    b.ForwardA(1, 2, 3);
    b.ForwardB(4, 5);
    EXPECT_EQ(recorder->Calls, (std::vector<std::string>{"pair 2.000000 3.000000", "single 1.000000",
                                                          "other 4.000000 5.000000"}));
}

}  // namespace
}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ForwardRecorder, ForwardRecorder)
