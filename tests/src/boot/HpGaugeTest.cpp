/*
 * Drives two HP gauges and an asset instantiator frame by frame and checks what the scene holds
 * after a given number of steps. The gauge tests share one LifeStat with the character: a test
 * changes its value or the character's state, steps the player, then reads the two sliders. Frame
 * counts stand for time there, as the fixture fixes the rate at 60 per second. Bars and character
 * are assigned before the first step, which already shows the current value.
 */
#include "boot/scenes/AssetInstantiator.h"
#include "boot/gauges/BattleHpGauge.h"
#include "boot/gauges/CharacterHpGauge.h"

#include "gameplay/stats/CharacterStats.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"

#include "src/foundation/CharacterFixture.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "ui/Slider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace {

using engine::GameObject;
using engine::Player;
using engine::Ref;

Ref<ui::Slider> Bar(const std::string& name) {
    auto object = GameObject::Create(name);
    // Starts hidden, so a bar that is active later was switched on by the gauge.
    object->SetActive(false);
    return object->AddComponent<ui::Slider>();
}

void Frames(int n) {
    for (int i = 0; i < n; ++i) Player::Step();
}

class HpGaugeTest : public ::testing::Test {
protected:
    HpGaugeTest() : rig("Hero", engine::Vector3(0, 0, 0)) {
        Player::SetFrameRate(60);
        health = std::make_shared<LifeStat>(0, 120, 120);
        rig.component->Status = health;
    }
    Ref<CharacterHpGauge> CharacterGauge() {
        auto gauge = GameObject::Create("Gauge")->AddComponent<CharacterHpGauge>();
        gauge->FrontBar = front = Bar("Front");
        gauge->BackBar = back = Bar("Back");
        gauge->Character = rig.character;
        return gauge;
    }
    // This is 2 units a frame, which holds only for a maximum of 120 and 60 frames per second.
    static constexpr float kStep = 120.0f / 60.0f;  // one full bar per second

    chartest::CharacterRig rig;
    std::shared_ptr<LifeStat> health;
    Ref<ui::Slider> front, back;
};

TEST_F(HpGaugeTest, AHitGlidesTheFrontBarWhileTheBackBarHoldsThenShrinksAfterTheReaction) {
    auto gauge = CharacterGauge();
    Player::Step();
    EXPECT_TRUE(front->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(front->maxValue(), 120.0f);
    EXPECT_FLOAT_EQ(front->value(), 120.0f) << "the first frame shows the value without animation";
    EXPECT_FLOAT_EQ(back->value(), 120.0f);

    health->SetValue(60);
    rig.character->state = 52;  // a hit reaction of the character gauge
    // 15 frames at 2 units bring the front bar from 120 to 90; 30 more would take it to 30, but it
    // stops at 60.
    Frames(15);
    EXPECT_NEAR(front->value(), 120.0f - 15 * kStep, 1e-3);
    EXPECT_FLOAT_EQ(back->value(), 120.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(front->value(), 60.0f) << "never below the value";
    EXPECT_FLOAT_EQ(back->value(), 120.0f) << "held through the reaction";

    rig.character->state = 0;
    // 0.2 s is 12 frames, so the bar is still held after 11. After 14 it has moved by at most 6
    // units; the exact starting frame is left open, and the single step below then checks the
    // speed.
    Frames(11);
    EXPECT_FLOAT_EQ(back->value(), 120.0f) << "held for 0.2 s after the reaction";
    Frames(3);
    EXPECT_LT(back->value(), 120.0f);
    EXPECT_GT(back->value(), 120.0f - 3 * kStep - 1e-3f);
    const float shrinking = back->value();
    Player::Step();
    EXPECT_NEAR(back->value(), shrinking - kStep, 1e-3);
    Frames(60);
    EXPECT_FLOAT_EQ(back->value(), 60.0f);

    health->SetValue(90);
    // One frame lifts the front bar from 60 to 62; 20 more could add 40, but it stops at 90.
    Player::Step();
    EXPECT_FLOAT_EQ(back->value(), 90.0f) << "healing snaps the back bar";
    EXPECT_NEAR(front->value(), 60.0f + kStep, 1e-3) << "and raises the front bar gradually";
    Frames(20);
    EXPECT_FLOAT_EQ(front->value(), 90.0f);
}

TEST_F(HpGaugeTest, TheBattleGaugeHidesItsMarkerAtZeroAndGoesWithTheBattle) {
    auto battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
    battle->Busy.SetValue(true);
    // The test never assigns Battle or Status on the gauge; by the end of the first step it has
    // taken them from here and from the character.
    GlobalGameState::SetBattle(battle);
    auto root = GameObject::Create("GaugeRoot");
    auto gauge = root->AddComponent<BattleHpGauge>();
    gauge->FrontBar = front = Bar("Front");
    gauge->BackBar = back = Bar("Back");
    gauge->EmptyMarker = GameObject::Create("Marker");
    gauge->Companion = GameObject::Create("Companion")->transform();
    gauge->Root = root;
    gauge->Character = rig.character;
    Player::Step();
    EXPECT_EQ(gauge->Battle, battle);
    EXPECT_EQ(gauge->Status, health);

    health->SetValue(50);
    rig.character->state = 52;  // not a hit reaction of the battle gauge
    // 14 frames are two more than the 0.2 s hold; the same state would still hold the back bar of
    // the character gauge.
    Frames(14);
    EXPECT_LT(back->value(), 120.0f) << "the back bar shrinks after 0.2 s";

    health->SetValue(0);
    Player::Step();
    EXPECT_FALSE(gauge->EmptyMarker->activeSelf());
    // Fetched while the gauge still exists, because the gauge goes with its root in the next step.
    const auto companion = gauge->Companion->gameObject();
    battle->Busy.SetValue(false);
    Player::Step();
    EXPECT_FALSE(root);
    EXPECT_FALSE(front) << "the front bar goes with the gauge";
    EXPECT_FALSE(companion);
    EXPECT_TRUE(back);
}

TEST(AssetInstantiatorTest, InstantiatesTheGroupInOrderUnderTheParentAndStopsAtAFailure) {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    const std::string marker = "b47e1c0d9a2f4e6b8c3d5a7f9e1b2c40";  // Battle/PhaseMarker
    auto instantiator = GameObject::Create("Instantiator")->AddComponent<AssetInstantiator>();
    instantiator->Parent = GameObject::Create("Parent");
    instantiator->Parent->transform()->set_position(engine::Vector3(5, 0, 0));
    for (auto& reference : instantiator->GroupAssets) reference = addressables::AssetReference(marker);
    instantiator->InstantiateGroup();
    Frames(10);
    ASSERT_EQ(instantiator->Parent->transform()->childCount(), 4);
    EXPECT_EQ(instantiator->Parent->transform()->GetChild(0)->localPosition(), engine::Vector3(-5, 0, 0))
        << "at position zero in the world";

    auto failing = GameObject::Create("Failing")->AddComponent<AssetInstantiator>();
    failing->Parent = GameObject::Create("Parent2");
    failing->GroupAssets[0] = addressables::AssetReference(marker);
    // This reference does not load, so the group makes the first instance and never gets to the
    // third and fourth.
    failing->GroupAssets[1] = addressables::AssetReference("0123456789abcdef0123456789abcdef");
    failing->GroupAssets[2] = addressables::AssetReference(marker);
    failing->GroupAssets[3] = addressables::AssetReference(marker);
    failing->InstantiateGroup();
    Frames(10);
    EXPECT_EQ(failing->Parent->transform()->childCount(), 1) << "the failure ends the group; earlier instances stay";

    // The earlier failure does not block the component: one more instance makes 1 + 1 = 2
    // children.
    failing->SingleAsset = addressables::AssetReference(marker);
    failing->InstantiateSingle();
    Frames(5);
    EXPECT_EQ(failing->Parent->transform()->childCount(), 2);
}

}  // namespace
}  // namespace orvane
