#pragma once
// A kind-C character with the framework operations its kind leaves open stubbed, standing on a
// ground collider, and the helpers its tests and its benchmark share. The motor is disabled
// (nothing moves by itself); frames run on the engine's virtual clock and drive the machine
// through the character.
#include "addressables/Addressables.h"
#include "character/animation/CharacterAnimation.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "foundation/hits/HitTargetLog.h"
#include "character/status/StateFlagTimer.h"
#include "character/status/StatusSetup.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterParams.h"
#include "gameplay/IBuffService.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/KindCCharacterLink.h"
#include "motor/FootingProbe.h"
#include "motor/RigidMoverBody.h"
#include "motor/RootMotionBridge.h"
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightProfile.h"
#include "states/kindc/KindCCharacter.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"


#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kindctest {

using namespace engine;
using namespace orvane;

class TestKindC : public KindCCharacter {
public:
    std::vector<int32_t> commands;
    int rests = 0;
    int behaviourRuns = 0;

    void ReceiveCommand(int32_t command) override {
        commands.push_back(command);
        KindCCharacter::ReceiveCommand(command);
    }
    using KindCCharacter::BuildStateMachine;

    std::shared_ptr<AttackSpec> AdjustAttackRecord(const std::shared_ptr<AttackSpec>& attack) override { return attack; }
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override {}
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

protected:
    void OnHighlightProfileChanging() override {}
    void OnPauseChanged() override {}
    void ApplyHitImpulse(KindCCharacter&, const Ref<CharacterBase>&, const AttackSpec&, int32_t) override {}
    void ApplyHitKnockback(KindCCharacter&, const Ref<CharacterBase>&, float, float, int32_t) override {}
};

// A buff service that reduces nothing (the stamina costs of a player-side character ask it).
class NoBuffs : public MonoBehaviour, public IBuffService {
public:
    int32_t ReductionPercent() const override { return 0; }
    void SetReductionPercent(int32_t) override {}
    void ActivateBuffSkill(int32_t, CharacterBase&) override {}
    int32_t ApplyReduction(int32_t cost) const override { return cost; }
    void SetReductionActive(bool) override {}
};

// The bundled kind-C controller, loaded once per process.
inline Ref<RuntimeAnimatorController> KindCController() {
    static Ref<RuntimeAnimatorController> controller = [] {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        return addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/KindC")
            .WaitForCompletion();
    }();
    return controller;
}

inline std::shared_ptr<CharacterStatus> RegisterStatus(int64_t id) {
    auto status = std::make_shared<CharacterStatus>();
    status->CharaId = id;
    CharacterStatusRegistry::Instance()->RegisterStatus(id, status);
    return status;
}

// A flat ground collider (tagged as ground) whose top is at y = 0.
inline Ref<GameObject> MakeGround() {
    auto ground = GameObject::Create("Ground");
    ground->set_tag(GroundSurfaceEffects::GroundTag);
    ground->transform()->set_position(Vector3(0.0f, -0.5f, 0.0f));
    ground->AddComponent<BoxCollider>()->set_size(Vector3(40.0f, 1.0f, 40.0f));
    return ground;
}

// A kind-C character object standing at the position, facing +x: capsule, rigid body, the
// character, hit log, ground probe, rigid-body motor and driver (both disabled, the body kinematic), status with stamina, health and attack,
// event relay, animation, highlight, the stamina timer, parameter record, the fixed-facing part and
// the link over them, and a model child with the animator. Set up with preferMainMode; the
// machine enters its start state on the first frame.
struct KindCRig {
    static constexpr int64_t DefaultId = 7301;
    static constexpr float GroundProbeDistance = 0.5f;

    Ref<GameObject> root;
    Ref<TestKindC> character;
    Ref<HitTargetLog> log;
    Ref<RootMotionBridge> motor;
    Ref<RigidMoverBody> mover;
    Ref<Rigidbody> rigidbody;
    Ref<Animator> animator;
    Ref<StatusSetup> status;
    Ref<KindCCharacterLink> link;
    Ref<CharacterParams> params;
    Ref<StateFlagTimer> regen;
    Ref<Transform> part;
    std::shared_ptr<StaminaStat> stamina;

    // The character goes with the rig, so that no rig of an earlier case reaches a later one.
    ~KindCRig() {
        if (root) Object::DestroyImmediate(root.get());
    }
    KindCRig(const KindCRig&) = delete;
    KindCRig& operator=(const KindCRig&) = delete;

    explicit KindCRig(bool preferMainMode = false, const std::function<void(KindCRig&)>& beforeSetup = nullptr,
                      const Vector3& position = Vector3::zero()) {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        root = GameObject::Create("KindC");
        root->transform()->SetPositionAndRotation(position, Quaternion::Euler(0.0f, 90.0f, 0.0f));
        auto capsule = root->AddComponent<CapsuleCollider>();
        capsule->set_center(Vector3(0.0f, 1.0f, 0.0f));
        capsule->set_radius(0.5f);
        capsule->set_height(2.0f);
        rigidbody = root->AddComponent<Rigidbody>();
        rigidbody->set_useGravity(false);
        character = root->AddComponent<TestKindC>();
        log = root->AddComponent<HitTargetLog>();
        root->AddComponent<FootingProbe>();
        mover = root->AddComponent<RigidMoverBody>();
        mover->set_enabled(false);
        motor = root->AddComponent<RootMotionBridge>();
        motor->set_enabled(false);
        // Held in place (after the motor's set-up): the body moves only as the tests place it.
        rigidbody->set_isKinematic(true);
        auto model = GameObject::Create("KindCModel");
        model->transform()->SetParent(root->transform().get(), false);
        animator = model->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(KindCController());
        status = root->AddComponent<StatusSetup>();
        status->Owner = character;
        status->Calculator->SetCharacterId(DefaultId);
        stamina = std::make_shared<StaminaStat>(0.0f, 100.0f, 100.0f);
        status->Stamina = stamina;
        status->Status = std::make_shared<LifeStat>(0, 100, 100);
        status->Strength = std::make_shared<StrengthStat>(0, 100, 12);
        status->EventRelay = model->AddComponent<GroundSurfaceEffects>();
        status->Animation = root->AddComponent<CharacterAnimation>();
        const auto highlight = root->AddComponent<HighlightEffect>();
        for (auto& profile : status->HighlightProfiles) profile = ScriptableObject::CreateInstance<HighlightProfile>();
        auto box = GameObject::Create("KindCBox");
        box->transform()->SetParent(root->transform().get(), false);
        status->BoxCollider = box->AddComponent<BoxCollider>();
        regen = root->AddComponent<StateFlagTimer>();
        params = root->AddComponent<CharacterParams>();
        auto partObject = GameObject::Create("KindCPart");
        partObject->transform()->SetParent(root->transform().get(), false);
        part = partObject->transform();
        link = root->AddComponent<KindCCharacterLink>();
        link->Animation = status->Animation;
        link->Params = params;
        link->Highlight = highlight;
        link->Status = status;
        link->HitLog = log;
        link->Motor = motor;
        link->StaminaRegen = regen;
        link->FixedFacingPart = part;
        if (beforeSetup) beforeSetup(*this);
        character->Setup(3, 0, false, preferMainMode);
        animator->Update(0.0f);
    }

    KindCCharacter::Machine& Machine() const { return *character->GetMachine(); }
    std::string Current() const { return *character->CurrentStateName(); }
    // Runs frames of the engine (the character's update drives its machine).
    static void Frames(int count = 1) { Player::Step(count); }
    // Sends the event and runs one frame; the event's answer.
    bool Step(int32_t event) const {
        const bool accepted = Machine().SendEvent(ToEvent(event));
        Frames();
        return accepted;
    }
    // The grounding of one motor step, the body resting on the ground (within the snap distance).
    bool Ground() const {
        mover->GroundProbe()->SetProbeDistance(GroundProbeDistance);
        bool moved = false;
        mover->UpdateGrounding(Vector3::up(), moved);
        return motor->IsGrounded();
    }
    // The character becomes the player-side one (with a buff service for its costs).
    void MakePlayer() const {
        root->set_tag(CharacterBase::kPlayerSideTag);
        GlobalGameState::SetBuffs(Ref<IBuffService>(root->AddComponent<NoBuffs>()));
    }
    // From the idle (sprint held): input into the walk, input again into the sprint.
    void IntoSprint() const {
        character->SetFlag16(true);
        for (int i = 0; i < 3; ++i) {
            character->ReceiveMoveInput(Vector2(1.0f, 0.0f));
            Frames();
        }
    }
    float Yaw() const { return root->transform()->rotation().eulerAngles().y; }
    void Exhaust() const { stamina->SetValue(0.0f); }
};

// The target of the event from the state of class From, "" without one.
template <class From>
std::string TargetOf(const KindCCharacter::Machine& machine, int32_t event) {
    for (const auto& state : machine.States()) {
        const auto& candidate = *state;
        if (typeid(candidate) != typeid(From)) continue;
        const auto found = candidate.Transitions().find(ToEvent(event));
        return found == candidate.Transitions().end() ? std::string() : found->second->Name();
    }
    return {};
}

inline size_t Registrations(const KindCCharacter::Machine& machine) {
    size_t count = 0;
    for (const auto& state : machine.States()) count += state->Transitions().size();
    return count;
}

}  // namespace kindctest
