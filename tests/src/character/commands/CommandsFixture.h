#pragma once
// The command road in a scene: the input hub over a scripted gamepad, the player object with its
// controller and action relay, the player's input binder, and characters with command forwarders.
#include "character/commands/CommandForwarder.h"
#include "character/commands/DriverComponentB.h"
#include "character/player/PlayerActionRelay.h"
#include "character/player/PlayerController.h"
#include "character/player/PlayerInputBinder.h"
#include "presentation/scene/IGameObjectList.h"
#include "field/objects/SceneObjectDirectory.h"
#include "input/InputHub.h"
#include "support/CharacterStubs.h"
#include "support/GameStateFixture.h"

#include "engine/Engine.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace cmdtest {

using namespace engine;
using namespace orvane;
using testsupport::RecordingCharacter;

// An exit hub that records its presses; with fail set a press throws.
class RecordingList : public MonoBehaviour, public IGameObjectList {
public:
    std::vector<bool> presses;
    bool fail = false;
    std::vector<Ref<GameObject>> exits;
    const std::vector<Ref<GameObject>>& ExitObjects() const override { return exits; }
    std::shared_ptr<SpawnPoints> Points() const override { return nullptr; }
    void SetExitArmed(bool armed) override {
        if (fail) throw std::logic_error("the hub failed");
        presses.push_back(armed);
    }
    void SetExitObjectsActive(bool) override {}
    void ChangeMap(int32_t) override {}
};

// A character object carrying a recording character and a forwarder to it.
struct Body {
    Ref<GameObject> object;
    Ref<RecordingCharacter> character;
    Ref<CommandForwarder> forwarder;

    explicit Body(const std::string& name, bool player = false) {
        object = GameObject::Create(name);
        if (player) object->set_tag(CharacterBase::kPlayerSideTag);
        character = object->AddComponent<RecordingCharacter>();
        forwarder = object->AddComponent<CommandForwarder>();
        forwarder->Character = character;
    }
    // Binds the forwarder to the source now.
    void Drive(const Ref<CharacterCommandSource>& source) const {
        forwarder->SetDriver(source);
        forwarder->Rebind();
    }
    void Clear() const {
        character->commands.clear();
        character->moves.clear();
    }
};

class CommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
        Player::SetFrameRate(60);
    }
    static void Frame(int frames = 1) { Player::Step(frames); }
};

// The input hub with its gameplay map on, over one gamepad; the player object (controller and
// relay, an exit hub registered in the scene), the partner, a controlled body driven by the binder.
class PlayerInputTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        inputsys::InputSystem::Reset();
        pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
        InputHub::Initialize("");
        InputHub::AddLock(InputLock::Gameplay);
        directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        list = GameObject::Create(PlayerActionRelay::ListObjectName)->AddComponent<RecordingList>();
        directory->Registry->RegisterObject(list->gameObject(), IGameObjectList::HubObjectName);
        auto playerObject = GameObject::Create(PlayerController::ObjectName);
        controller = playerObject->AddComponent<PlayerController>();
        relay = playerObject->AddComponent<PlayerActionRelay>();
        controller->Partner = partner.character;
        controller->ControlledCharacter = hero.character;
        controller->ControlledBody = hero.object->transform();
        binder = GameObject::Create("Input")->AddComponent<PlayerInputBinder>();
        binder->Relay = relay;
        hero.Drive(binder);
        Frame();
        hero.Clear();
    }

    // Presses the button for a frame and releases it; the command arrives in the second frame.
    void Tap(inputsys::ButtonControl& button) {
        button.Press();
        Frame();
        button.Release();
        Frame();
    }

    inputsys::Gamepad* pad = nullptr;
    Body partner{"Partner", true};
    Body hero{"Hero", true};
    Ref<SceneObjectDirectory> directory;
    Ref<RecordingList> list;
    Ref<PlayerController> controller;
    Ref<PlayerActionRelay> relay;
    Ref<PlayerInputBinder> binder;
};

}  // namespace cmdtest
