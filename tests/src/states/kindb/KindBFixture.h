#pragma once
// A kind-B character with the framework operations its kind leaves open stubbed, and a character
// object with every part its set-up and its states reach, standing on a ground collider.
#include "addressables/Addressables.h"
#include "character/animation/CharacterAnimation.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "foundation/hits/HitTargetLog.h"
#include "character/status/StateFlagTimer.h"
#include "character/status/StatusSetup.h"
#include "gameplay/GameLayers.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterParams.h"
#include "gameplay/IBuffService.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/KindBCharacterLink.h"
#include "motor/FootingProbe.h"
#include "motor/RigidMoverBody.h"
#include "motor/RootMotionBridge.h"
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightProfile.h"
#include "states/kindb/KindBCharacter.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kindbtest {

using namespace engine;
using namespace orvane;

class TestKindB : public KindBCharacter {
public:
    // Every command the character received, in order.
    std::vector<int32_t> commands;
    int32_t behaviourRuns = 0;
    int32_t rests = 0;

    void ReceiveCommand(int32_t command) override {
        commands.push_back(command);
        KindBCharacter::ReceiveCommand(command);
    }
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override {}
    std::shared_ptr<AttackSpec> AdjustAttackRecord(const std::shared_ptr<AttackSpec>& attack) override { return attack; }
    void UpdateNow() override {}
    void SetTarget(const Ref<CharacterBase>&, bool) override {}
    void RunBehaviour(bool) override { ++behaviourRuns; }
    void SetHighlight(bool) override {}
    void EnterRest() override { ++rests; }
    void StopMoving() override {}
    void ClearCommands() override {}
    void ResetState() override {}
    void FinishStateMachine() override {}
    void RestoreControl() override {}
    void RefreshStatus() override {}
};

// A buff service without any reduction (the player side's costs pass through it).
class NoBuffs : public MonoBehaviour, public IBuffService {
public:
    int32_t ReductionPercent() const override { return 0; }
    void SetReductionPercent(int32_t) override {}
    void ActivateBuffSkill(int32_t, CharacterBase&) override {}
    int32_t ApplyReduction(int32_t cost) const override { return cost; }
    void SetReductionActive(bool) override {}
};

// Loads the bundled kind-B controller once per process.
inline Ref<RuntimeAnimatorController> KindBController() {
    static Ref<RuntimeAnimatorController> controller = [] {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        return addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/KindB")
            .WaitForCompletion();
    }();
    return controller;
}

// Puts a status under the id into the registry.
inline std::shared_ptr<CharacterStatus> RegisterStatus(int64_t id) {
    auto status = std::make_shared<CharacterStatus>();
    status->CharaId = id;
    CharacterStatusRegistry::Instance()->RegisterStatus(id, status);
    return status;
}

// A tagged ground box whose top lies at height top.
inline Ref<GameObject> MakeGround(float top) {
    auto ground = GameObject::Create("Ground");
    ground->set_tag(GroundSurfaceEffects::GroundTag);
    ground->set_layer(GameLayers::Ground());
    ground->transform()->set_position(Vector3(0.0f, top - 0.5f, 0.0f));
    ground->AddComponent<BoxCollider>()->set_size(Vector3(200.0f, 1.0f, 200.0f));
    return ground;
}

struct Options {
    int64_t id = 8001;
    bool player = false;
    bool preferMainMode = false;
    // Standing this high above the ground's top (at y 0).
    float height = 0.0f;
    // The motor moves the body (grounding needs it); off keeps the body where it is put.
    bool motorEnabled = false;
    std::function<void(struct KindBRig&)> beforeSetup;
};

// A character object facing +x, its feet at the given height: capsule, rigid body, the kind-B character, hit log, motor on a
// RootMotionBridge, status component with life, stamina and attack value, event relay, animation,
// highlight effect with its profiles and box collider, stamina regeneration, parameter record,
// fixed-facing part and the kind-B link over them, and a model child with the kind-B animator.
// Set up; the machine has not run yet.
struct KindBRig {
    Ref<GameObject> ground;
    Ref<GameObject> root;
    Ref<TestKindB> character;
    Ref<HitTargetLog> log;
    Ref<RootMotionBridge> motor;
    Ref<RigidMoverBody> body;
    Ref<Animator> animator;
    Ref<StatusSetup> status;
    Ref<KindBCharacterLink> link;
    Ref<CharacterParams> params;
    Ref<StateFlagTimer> regen;
    Ref<GroundSurfaceEffects> relay;
    Ref<Transform> facingPart;
    std::shared_ptr<StaminaStat> stamina;
    std::shared_ptr<LifeStat> life;

    // The character and its ground go with the rig, so that no rig of an earlier case reaches a later one.
    ~KindBRig() {
        for (const auto& go : {root, ground})
            if (go) Object::DestroyImmediate(go.get());
    }
    KindBRig(const KindBRig&) = delete;
    KindBRig& operator=(const KindBRig&) = delete;

    explicit KindBRig(const Options& options = {}) {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        ground = MakeGround(0.0f);
        root = GameObject::Create("KindB");
        if (options.player) {
            root->set_tag(CharacterBase::kPlayerSideTag);
            GlobalGameState::SetBuffs(Ref<IBuffService>(root->AddComponent<NoBuffs>()));
        }
        root->transform()->set_position(Vector3(0.0f, options.height, 0.0f));
        root->transform()->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        auto capsule = root->AddComponent<CapsuleCollider>();
        capsule->set_center(Vector3(0.0f, 1.0f, 0.0f));
        capsule->set_radius(0.5f);
        capsule->set_height(2.0f);
        root->AddComponent<Rigidbody>()->set_useGravity(false);
        character = root->AddComponent<TestKindB>();
        log = root->AddComponent<HitTargetLog>();
        // The probe stands on the ground layer, as the footsteps do.
        root->AddComponent<FootingProbe>()->SetGroundLayers(GameLayers::Mask(GameLayers::Ground()));
        body = root->AddComponent<RigidMoverBody>();
        motor = root->AddComponent<RootMotionBridge>();
        motor->set_enabled(options.motorEnabled);
        auto model = GameObject::Create("KindBModel");
        model->transform()->SetParent(root->transform().get(), false);
        animator = model->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(KindBController());
        relay = model->AddComponent<GroundSurfaceEffects>();
        status = root->AddComponent<StatusSetup>();
        status->Owner = character;
        status->Calculator->SetCharacterId(options.id);
        stamina = std::make_shared<StaminaStat>(0.0f, 100.0f, 100.0f);
        life = std::make_shared<LifeStat>(0, 100, 100);
        status->Stamina = stamina;
        status->Status = life;
        status->Strength = std::make_shared<StrengthStat>(0, 999, 42);
        status->Trunk = std::make_shared<TrunkStat>(0, 9999, 10);
        status->EventRelay = relay;
        status->Animation = root->AddComponent<CharacterAnimation>();
        auto box = GameObject::Create("KindBBox");
        box->transform()->SetParent(root->transform().get(), false);
        status->BoxCollider = box->AddComponent<BoxCollider>();
        const auto highlight = root->AddComponent<HighlightEffect>();
        for (auto& profile : status->HighlightProfiles) profile = ScriptableObject::CreateInstance<HighlightProfile>();
        regen = root->AddComponent<StateFlagTimer>();
        regen->OwnerStatus = status;
        params = root->AddComponent<CharacterParams>();
        params->SprintCostPerFrame = 2.0f;
        auto facing = GameObject::Create("KindBFacing");
        facing->transform()->SetParent(root->transform().get(), false);
        facingPart = facing->transform();
        auto bundle = std::make_shared<CharacterComponentBundle>();
        bundle->Motor = motor;
        bundle->ModelAnimator = animator;
        bundle->Component = status;
        bundle->Params = params;
        character->Components = bundle;
        link = root->AddComponent<KindBCharacterLink>();
        link->Animation = status->Animation;
        link->Params = params;
        link->Highlight = highlight;
        link->Status = status;
        link->Motor = motor;
        link->StaminaRegen = regen;
        link->GroundEffects = relay;
        link->FixedFacingPart = facingPart;
        if (options.beforeSetup) options.beforeSetup(*this);
        Physics::SyncTransforms();
        character->Setup(1, 0, false, options.preferMainMode);
        animator->Update(0.0f);
    }

    KindBCharacter::Machine& Machine() const { return *character->GetMachine(); }
    std::string Current() const { return *character->CurrentStateName(); }
    // Sends the event and runs one machine update; the event's answer.
    bool Step(int32_t event) const {
        const bool accepted = Machine().SendEvent(event);
        Machine().Update();
        return accepted;
    }
    // Lets the animator play the current state to its end.
    void FinishAnimation() const { animator->Update(5.0f); }
};

// Every transition of the machine, the any-state's included.
inline size_t Registrations(const KindBCharacter::Machine& machine) {
    size_t count = 0;
    for (const auto& state : machine.States()) count += state->Transitions().size();
    return count;
}

// The hash of the animator state of this animation entry.
inline int AnimationHash(int index) {
    return engine::Animator::StringToHash(orvane::CharacterAnimation::StateNames()[static_cast<size_t>(index)]);
}

}  // namespace kindbtest
