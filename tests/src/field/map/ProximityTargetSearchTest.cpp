/*
 * Checks a search that, on a key-down, looks for tagged colliders near its object and publishes
 * the kind of the nearest one. The fixture puts the key input, the search and the logger on one
 * object: a virtual keyboard drives the input, the search takes that input as its Trigger, and
 * TargetFound fills the found list while the logger writes its line. Boxes are placed before the
 * press that should find them, and each key change is followed by a stepped frame.
 */
#include "field/map/ProximityTargetSearch.h"
#include "field/map/SpaceKeyInput.h"
#include "field/map/TargetLogger.h"

#include "support/Expectations.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace proximity_target_search_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using engine::Vector3;

class ProximityTargetSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        inputsys::InputSystem::Reset();
        engine::Input::GetKey(engine::KeyCode::A);  // the classic input reads the devices from now on
        keyboard = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
        auto object = GameObject::Create("Searcher");
        key = object->AddComponent<SpaceKeyInput>();
        search = object->AddComponent<ProximityTargetSearch>();
        search->Trigger = key;
        logger = object->AddComponent<TargetLogger>();
        logger->Search = search;
        // Results collect in found in the order they are published, and AddTo ties the
        // subscription to the search component.
        search->TargetFound.Subscribe([this](TargetKind kind) { found.push_back(kind); }).AddTo(search.get());
        engine::Debug::ClearCaptured();
    }
    void TearDown() override { inputsys::InputSystem::Reset(); }

    static void Place(const char* tag, float x) {
        auto object = GameObject::Create(std::string("Box") + tag);
        object->transform()->set_position(Vector3(x, 0, 0));
        object->AddComponent<engine::BoxCollider>()->set_size(Vector3(0.2f, 0.2f, 0.2f));
        object->set_tag(tag);
    }
    void Press() {
        (*keyboard)[inputsys::Key::Space].Press();
        Player::Step();
    }
    void Release() {
        (*keyboard)[inputsys::Key::Space].Release();
        Player::Step();
    }

    inputsys::Keyboard* keyboard = nullptr;
    Ref<SpaceKeyInput> key;
    Ref<ProximityTargetSearch> search;
    Ref<TargetLogger> logger;
    std::vector<TargetKind> found;
};

// The untagged box at 0.5 is the nearest but is passed over, so Sign at 1.0 wins over Chest at
// 2.0.
TEST_F(ProximityTargetSearchTest, TheNearestTaggedHitIsReportedOncePerKeyDown) {
    Place("Untagged", 0.5f);
    Place("Chest", 2.0f);
    Place("Sign", 1.0f);
    Player::Step();
    Press();
    EXPECT_TRUE(key->Pressed.Value());
    // Pressed is true only for the key-down itself, so three more frames with the key held must
    // add no second result.
    Player::Step(3);  // held
    EXPECT_FALSE(key->Pressed.Value());
    EXPECT_EQ(found, std::vector<TargetKind>{TargetKind::Sign}) << "the nearer of the tagged hits, once";
    EXPECT_EQ(support::CountLogged(engine::LogType::Log, TargetLogger::Lines[2]), 1u);

    Release();
    Press();
    EXPECT_EQ(found.size(), 2u) << "a new key-down reports again";
}

TEST_F(ProximityTargetSearchTest, NothingIsPublishedWithoutATaggedHit) {
    // This first press meets no box at all; the one after the boxes are placed meets an untagged
    // box and a tagged one 10 away.
    Press();
    Release();
    Place("Untagged", 1.0f);
    Place("Person", 10.0f);  // out of reach
    Player::Step();
    Press();
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Log), 0u);
}

TEST(TargetLogger, WritesTheLineOfEachKindOnRequestAndNothingForOthers) {
    engine::Debug::ClearCaptured();
    auto logger = GameObject::Create("Logger")->AddComponent<TargetLogger>();
    logger->LogPerson();
    logger->gameObject()->SendMessage("LogChest");
    // The value 3 has no line of its own, so the total below stays at 2, one for Person and one
    // for Chest.
    TargetLogger::LogKind(static_cast<TargetKind>(3));
    EXPECT_EQ(support::CountLogged(engine::LogType::Log, TargetLogger::Lines[0]), 1u);
    EXPECT_EQ(support::CountLogged(engine::LogType::Log, TargetLogger::Lines[1]), 1u);
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Log), 2u);
}

}  // namespace proximity_target_search_test
}  // namespace orvane
