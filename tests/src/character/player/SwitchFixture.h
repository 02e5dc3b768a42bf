/*
 * Builds the scene for the switch tests and reduces a switch to short helper calls. The helpers
 * hand one shared stream to the controller, and a subscription turns its events into integers for
 * the tests to compare. GameState and the status registry are static and shared between tests, so
 * setup empties the body id lists and teardown empties the registry.
 */
#pragma once
// A switch scene: the partner, two candidates ahead of it on +X and the player controller, with
// statuses for the candidates and their body ids accepted; the store client is kept from starting.
#include "../ai/AiFixture.h"

#include "character/animation/CharacterAnimation.h"
#include "character/player/PlayerController.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "save/AchievementService.h"
#include "steam/StoreClient.h"
#include "steam/StoreClientSettings.h"

#include "engine/physics/BoxCollider.h"

#include <memory>
#include <vector>

namespace switchtest {

using namespace aitest;

// The candidate id that the achievement table maps to an achievement.
constexpr int64_t MappedId = 13100023500;

// An Npc that meets the conditions for being taken over: selectable, a non-zero switch value and
// an accepted body id. Tests start from this valid state and spoil one part at a time.
struct Candidate : Npc {
    Candidate(const std::string& name, const Vector3& position, int64_t id, int32_t bodyId) : Npc(name, position, id) {
        unit->Calculator->SetBodyId(bodyId);
        unit->Profile.SwitchValue = 1.0f;
        unit->Animation = object->AddComponent<CharacterAnimation>();
        unit->TimedEffects = object->AddComponent<TimedEffectRegistry>();
        character->SetSelectable(true);
        GameState::AddBodyId(bodyId);
        auto status = std::make_shared<CharacterStatus>();
        status->CharaId = id;
        // Starts as true so that a take-over clearing it can be seen.
        status->KeepsPosition = true;
        CharacterStatusRegistry::Instance()->RegisterStatus(id, status);
    }
    // Looks the status up by the character's current id on each call; the pointer stays null if
    // the lookup fills in nothing.
    std::shared_ptr<CharacterStatus> Status() const {
        std::shared_ptr<CharacterStatus> status;
        CharacterStatusRegistry::Instance()->TryGetStatus(unit->Calculator->CharacterId(), status);
        return status;
    }
};

class SwitchTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        steam::StoreClient::Configure(steam::StoreClientSettings{.StartFails = true});
        // Has to happen before the candidates are built, because their constructor adds body ids 5
        // and 6 to GameState.
        GameState::BodyIdListA.clear();
        GameState::BodyIdListB.clear();
        partner = std::make_unique<Npc>("Partner", Vector3(0, 0, 0), 1);
        a = std::make_unique<Candidate>("A", Vector3(2, 0, 0), MappedId, 5);
        b = std::make_unique<Candidate>("B", Vector3(4, 0, 0), 2, 6);
        // A is registered before B, and this order decides between candidates at equal distance.
        Register(*a, "A");
        Register(*b, "B");
        auto object = GameObject::Create("PlayerController");
        player = object->AddComponent<PlayerController>();
        player->Partner = partner->character;
        // Covers both candidates from the partner at the origin: A is 2 away and B is 4 away.
        player->SearchRange = 5.0f;
        Registry().RegisterObject(player, PlayerController::ObjectName);
        subscription = stream.Subscribe([this](CharacterEvent e) { published.push_back(ToInt(e)); });
    }
    void TearDown() override {
        subscription.Dispose();
        // Cleared before the base teardown, so that no status or active body of this scene reaches
        // the next test. ActiveBody is reset on its own line.
        CharacterStatusRegistry::Instance()->Clear();
        CharacterStatusRegistry::Instance()->ActiveBody = {};
        AiTest::TearDown();
    }
    void Press() { player->OnSwitchPressed(stream); }
    void Release() { player->OnSwitchReleased(stream); }
    // Aims at the candidate, presses, lets the take-over state finish and releases.
    void TakeOver(const Npc& target) {
        // Forced, so the target is accepted whatever state the partner is in.
        player->SetTarget(target.object, true);
        Press();
        player->CompleteSwitch();
        Release();
    }

    std::unique_ptr<Npc> partner;
    std::unique_ptr<Candidate> a;
    std::unique_ptr<Candidate> b;
    Ref<PlayerController> player;
    rx::Subject<CharacterEvent> stream;
    // Event values in order of arrival. Tests clear the list between steps to see one switch on
    // its own.
    std::vector<int32_t> published;
    rx::Disposable subscription;
};

}  // namespace switchtest
