#pragma once
// A kind-A character with the framework operations its kind leaves open stubbed, and a character
// object with every part its set-up and its states reach.
#include "addressables/Addressables.h"
#include "character/animation/CharacterAnimation.h"
#include "character/visuals/CharacterBody.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "character/status/StatusSetup.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "foundation/hits/HitTargetLog.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/stats/CharacterParams.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/KindACharacterLink.h"
#include "motor/FootingProbe.h"
#include "motor/RigidMoverBody.h"
#include "motor/RootMotionBridge.h"
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightProfile.h"
#include "states/kinda/KindACharacter.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kindatest {

using namespace engine;
using namespace orvane;

template <class Base>
class TestKindAOf : public Base {
public:
    // Every command the character received, in order.
    std::vector<int32_t> commands;

    void ReceiveCommand(int32_t command) override {
        commands.push_back(command);
        Base::ReceiveCommand(command);
    }
    using Base::BuildStateMachine;

    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override {}
    void UpdateNow() override {}
    void SetTarget(const Ref<CharacterBase>&, bool) override {}
    void RunBehaviour(bool) override {}
    void SetHighlight(bool) override {}
    void OnActionCommand(int32_t) override {}
    void EnterRest() override {}
    void StopMoving() override {}
    void ClearCommands() override {}
    void ResetState() override {}
    void FinishStateMachine() override {}
    void RestoreControl() override {}
    void RefreshStatus() override {}

protected:
    void OnHighlightProfileChanging() override {}
    void OnPauseChanged() override {}
    void ApplyHitImpulse(KindACharacter&, const Ref<CharacterBase>&, const AttackSpec&, int32_t) override {}
    void ApplyHitKnockback(KindACharacter&, const Ref<CharacterBase>&, float, float, int32_t) override {}
};
using TestKindA = TestKindAOf<KindACharacter>;

// Loads the bundled character controller once per process.
inline Ref<RuntimeAnimatorController> CharacterController() {
    static Ref<RuntimeAnimatorController> controller = [] {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        return addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/Character")
            .WaitForCompletion();
    }();
    return controller;
}

// Loads a controller of the bundled content (the catalog first).
inline Ref<RuntimeAnimatorController> LoadController(const std::string& address) {
    CharacterController();
    return addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>(address).WaitForCompletion();
}

// Puts a status under the id into the registry.
inline std::shared_ptr<CharacterStatus> RegisterStatus(int64_t id) {
    auto status = std::make_shared<CharacterStatus>();
    status->CharaId = id;
    CharacterStatusRegistry::Instance()->RegisterStatus(id, status);
    return status;
}

// A character object facing +x: rigid body, the kind-A character, hit log, motor on a
// RootMotionBridge (disabled: nothing moves by itself), parameter component with stamina, event
// relay, animation, highlight effect with its five profiles and box collider (on the body object),
// the parameter record (the skill actions read it when they are built), the kind-A link over them,
// and a model child with the animator. Set up with the kind, variant and restored flag; the machine
// has not run yet.
template <class Character>
struct KindARigOf {
    static constexpr int64_t DefaultId = 7001;

    Ref<GameObject> root;
    Ref<Character> character;
    Ref<HitTargetLog> log;
    Ref<RootMotionBridge> motor;
    Ref<Animator> animator;
    Ref<StatusSetup> parameters;
    Ref<KindACharacterLink> link;
    Ref<CharacterParams> params;
    Ref<HighlightEffect> highlight;
    // The body object (the box collider's, carrying the body component).
    Ref<GameObject> body;
    // The body capsule, on the character's object.
    Ref<CapsuleCollider> capsule;
    std::shared_ptr<StaminaStat> stamina;

    KindARigOf(int32_t kind, int32_t variant, bool restored = false,
               const std::function<void(KindARigOf&)>& beforeSetup = nullptr) {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        root = GameObject::Create("KindA");
        root->transform()->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        root->AddComponent<Rigidbody>()->set_useGravity(false);
        character = root->AddComponent<Character>();
        log = root->AddComponent<HitTargetLog>();
        root->AddComponent<FootingProbe>();
        root->AddComponent<RigidMoverBody>();
        motor = root->AddComponent<RootMotionBridge>();
        motor->set_enabled(false);
        auto model = GameObject::Create("KindAModel");
        model->transform()->SetParent(root->transform().get(), false);
        animator = model->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(CharacterController());
        parameters = root->AddComponent<StatusSetup>();
        parameters->Owner = character;
        parameters->Calculator->SetCharacterId(DefaultId);
        stamina = std::make_shared<StaminaStat>(0.0f, 100.0f, 100.0f);
        parameters->Stamina = stamina;
        parameters->EventRelay = model->AddComponent<GroundSurfaceEffects>();
        parameters->Animation = root->AddComponent<CharacterAnimation>();
        auto box = GameObject::Create("KindABox");
        box->transform()->SetParent(root->transform().get(), false);
        parameters->BoxCollider = box->AddComponent<BoxCollider>();
        box->AddComponent<CharacterBody>();
        body = box;
        capsule = root->AddComponent<CapsuleCollider>();
        highlight = root->AddComponent<HighlightEffect>();
        for (auto& profile : parameters->HighlightProfiles) profile = ScriptableObject::CreateInstance<HighlightProfile>();
        params = root->AddComponent<CharacterParams>();
        auto bundle = std::make_shared<CharacterComponentBundle>();
        bundle->Motor = motor;
        bundle->ModelAnimator = animator;
        bundle->Component = parameters;
        character->Components = bundle;
        link = root->AddComponent<KindACharacterLink>();
        link->Animation = parameters->Animation;
        link->GateHolder = parameters;
        link->HitLog = log;
        link->Params = params;
        link->Highlight = highlight;
        link->BodyCollider = capsule;
        bundle->Params = params;
        link->MoverHolder = bundle;
        if (beforeSetup) beforeSetup(*this);
        character->Setup(kind, variant, false, restored);
        animator->Update(0.0f);
    }

    KindACharacter::Machine& Machine() const { return *character->GetMachine(); }
    // Sends the event and runs one machine update; the event's answer.
    bool Step(int32_t event) const {
        const bool accepted = Machine().SendEvent(event);
        Machine().Update();
        return accepted;
    }
    std::string Current() const { return *character->CurrentStateName(); }
};
using KindARig = KindARigOf<TestKindA>;

// Every transition of the machine, the any-state's included.
inline size_t Registrations(const KindACharacter::Machine& machine) {
    size_t count = 0;
    for (const auto& state : machine.States()) count += state->Transitions().size();
    return count;
}

// The target of the event from the state of class From, "" without one.
template <class From>
std::string TargetOf(const KindACharacter::Machine& machine, int32_t event) {
    for (const auto& state : machine.States()) {
        const auto& candidate = *state;
        if (typeid(candidate) != typeid(From)) continue;
        const auto found = candidate.Transitions().find(ToEvent(event));
        return found == candidate.Transitions().end() ? std::string() : found->second->Name();
    }
    return {};
}

// A ground-tagged floor whose top lies depth below the character.
inline engine::Ref<engine::GameObject> Floor(float depth) {
    auto floor = engine::GameObject::Create("Floor");
    floor->set_tag(orvane::GroundSurfaceEffects::GroundTag);
    floor->transform()->set_position(engine::Vector3(0.0f, -depth - 0.5f, 0.0f));
    floor->AddComponent<engine::BoxCollider>()->set_size(engine::Vector3(20.0f, 1.0f, 20.0f));
    engine::Player::Step();  // the collider joins the physics world
    return floor;
}

}  // namespace kindatest
