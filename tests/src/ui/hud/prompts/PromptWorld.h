#pragma once
// A small field on the virtual clock under the bundled HUD: the main camera, a battle context that
// lets the gate open, a running world, the scene's object directory with the player's controller,
// and characters made to measure (an overhead anchor, a status set-up with its stats, a parent).
#include "foundation/character/CharacterComponentBundle.h"
#include "character/player/PlayerController.h"
#include "gameplay/stats/ModifiedFloatStat.h"
#include "character/status/StatusSetup.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "field/objects/EventScriptHolder.h"
#include "field/objects/ProximityObject.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/objects/ViewTarget.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "presentation/time/WorldPauseController.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/parts/HudPromptHub.h"
#include "ui/hud/prompts/InteractionPromptModel.h"
#include "ui/hud/prompts/StatCompareModel.h"

#include "src/foundation/CharacterFixture.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Camera.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace prompt_world {

using namespace engine;
using namespace orvane;

// A character of the field: a root under its own parent, an overhead anchor 2 above, and a status
// set-up (a body) or a plain character component.
struct Figure {
    Ref<GameObject> parent;
    Ref<GameObject> root;
    Ref<chartest::TestCharacter> character;
    Ref<CharacterComponent> component;
    Ref<StatusSetup> setup;
    Ref<Transform> anchor;

    Figure(const std::string& name, const Vector3& position, bool body, int64_t id = 0, int32_t bodyId = 0) {
        parent = GameObject::Create(name + "Group");
        root = GameObject::Create(name);
        root->transform()->SetParent(parent->transform().get(), false);
        root->transform()->set_position(position);
        character = root->AddComponent<chartest::TestCharacter>();
        if (body) {
            setup = root->AddComponent<StatusSetup>();
            component = setup;
        } else {
            component = root->AddComponent<CharacterComponent>();
        }
        component->Owner = character;
        component->Calculator->SetCharacterId(id);
        component->Calculator->SetBodyId(bodyId);
        auto anchorObject = GameObject::Create(name + "Anchor");
        anchorObject->transform()->SetParent(root->transform().get(), false);
        anchorObject->transform()->set_localPosition(Vector3(0, 2, 0));
        anchor = anchorObject->transform();
        auto bundle = std::make_shared<CharacterComponentBundle>();
        bundle->Component = component;
        bundle->OverheadAnchor = anchor;
        bundle->ReferenceTransform = root->transform();
        character->Components = bundle;
    }

    // Life, stamina, strength and trunk: (value, maximum) each; the stored value is the value.
    void SetStats(int32_t life, int32_t lifeMax, float stamina, float staminaMax, int32_t strength, int32_t trunk) {
        component->Status = std::make_shared<LifeStat>(0, lifeMax, life);
        component->Stamina = std::make_shared<StaminaStat>(0.0f, staminaMax, stamina);
        component->Strength = std::make_shared<StrengthStat>(0, 9999, strength);
        component->Trunk = std::make_shared<TrunkStat>(0, 9999, trunk);
    }

    // The registry record under the character's id (made when missing).
    std::shared_ptr<CharacterStatus> Status() {
        const int64_t id = component->Calculator->CharacterId();
        auto registry = CharacterStatusRegistry::Instance();
        std::shared_ptr<CharacterStatus> status;
        if (!registry->TryGetStatus(id, status)) {
            status = std::make_shared<CharacterStatus>();
            status->CharaId = id;
            registry->RegisterStatus(id, status);
        }
        return status;
    }
};

// An event-script holder on a child of the figure, with one runnable script, and the trigger the
// player's contacts find it by.
struct Talker {
    Ref<EventScriptHolder> holder;
    Ref<SphereCollider> trigger;

    explicit Talker(Figure& figure) {
        auto holderObject = GameObject::Create(figure.root->name() + "Holder");
        holderObject->transform()->SetParent(figure.root->transform().get(), false);
        holder = holderObject->AddComponent<EventScriptHolder>();
        holder->Character = figure.character;
        auto script = ScriptableObject::CreateInstance<EventScriptAsset>();
        script->SetName("Talk");
        script->Repeatable = true;
        CharacterScriptEntry entry;
        entry.Script = script;
        const std::vector<CharacterScriptEntry> entries{entry};
        holder->SetScripts(&entries);
        auto triggerObject = GameObject::Create(figure.root->name() + "Trigger");
        triggerObject->transform()->SetParent(holderObject->transform().get(), false);
        trigger = triggerObject->AddComponent<SphereCollider>();
    }
};

// An event point with a view target on the object, in view ahead of the player (+x).
struct Point {
    Ref<ProximityObject> point;
    Ref<SphereCollider> sphere;

    Point(const Vector3& position, bool showsPrompt) {
        auto group = GameObject::Create("PointGroup");
        auto object = GameObject::Create("Point");
        object->transform()->SetParent(group->transform().get(), false);
        object->transform()->set_position(position);
        sphere = object->AddComponent<SphereCollider>();
        sphere->set_radius(0.5f);
        sphere->set_center(Vector3(0, 0.25f, 0));
        object->AddComponent<ViewTarget>();
        point = object->AddComponent<ProximityObject>();
        point->Trigger = sphere;
        point->ShowsPrompt = showsPrompt;
    }
};

struct World {
    static constexpr const char* HudAddress = "Field/Prefab/Hud";

    Ref<Camera> camera;
    Ref<BattleContext> battle;
    std::shared_ptr<WorldPauseController> pause = std::make_shared<WorldPauseController>();
    Ref<SceneObjectDirectory> directory;
    Ref<PlayerController> player;
    Ref<HudRoot> hud;

    explicit World(bool waitForHub = true) {
        Player::SetFrameRate(60);
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        Debug::ClearCaptured();
        auto cameraObject = GameObject::Create("Main Camera");
        cameraObject->set_tag("MainCamera");
        cameraObject->transform()->set_position(Vector3(0, 1, -10));
        camera = cameraObject->AddComponent<Camera>();
        battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
        GlobalGameState::SetBattle(battle);
        GlobalGameState::SetWorldPause(pause);
        directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        GlobalGameState::SetSceneObjects(directory);
        auto playerObject = GameObject::Create("PlayerController");
        player = playerObject->AddComponent<PlayerController>();
        directory->Registry->RegisterObject(player, PlayerController::ObjectName);
        const Ref<GameObject> made = addressables::Addressables::InstantiateAsync(HudAddress).WaitForCompletion();
        hud = made->GetComponent<HudRoot>();
        if (waitForHub) WaitForHub();
    }

    Ref<HudPromptHub> Hub() const { return hud->manager->promptHub; }
    bool HubReady() const {
        const Ref<HudPromptHub> hub = Hub();
        return hub && hub->Windows[HudPromptHub::TalkB];
    }
    void WaitForHub() {
        ASSERT_TRUE(Player::RunUntil([&] { return HubReady(); }, 240));
        Player::Step();
    }
    // The player's holder and view contacts for one scan (they last one frame).
    void Touch(const Talker* talker, const Point* point) {
        if (talker) player->OnPartnerContact(talker->trigger.get());
        if (point) player->OnViewContact(point->sphere.get());
        Player::Step();
    }
    // Runs the prompt model's rule once more on what the player found.
    InteractionPromptModel& Prompts() const {
        Hub()->PromptModel->Tick();
        return *Hub()->PromptModel;
    }
    bool Shown(HudPromptHub::Window window) const { return Hub()->IsShown(window); }
};

}  // namespace prompt_world
