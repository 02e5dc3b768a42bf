#pragma once
// Kind-A characters on the real kind-A tables and the downed animator (every animation of the hit
// reactions, the downed sequence, the skill and sprint attacks, the landings and the rest), with
// the parts the hit resolution reads, and the services it reaches.
#include "DefenceFixture.h"

#include "character/animation/AnimationStateNames.h"
#include "foundation/hits/CharacterExtraData.h"
#include "gameplay/GameLayers.h"
#include "character/hits/HitResolution.h"
#include "gameplay/stats/ModifiedStat.h"
#include "character/status/StateFlagTimer.h"
#include "character/status/StatusSetup2.h"
#include "flow/battle/BattleContext.h"
#include "flow/battle/GameSettingsAsset.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterStats.h"
#include "motor/FootingProbe.h"
#include "presentation/time/TimerManager.h"

#include "support/GameStateFixture.h"

#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kindatest {

// A plain bounded value (down gauge, reward range, the soul's wear stat).
class PlainStat final : public ModifiedStat {
public:
    using ModifiedStat::ModifiedStat;
    std::string_view StatName() const override { return "PlainStat"; }
};

inline Ref<RuntimeAnimatorController> DownedController() {
    static const Ref<RuntimeAnimatorController> controller = LoadController("Animators/KindADowned");
    return controller;
}

// The defence scene's services, the soul with a wear stat of 1 and no guard exclusions.
struct DownScene : DefenceScene {
    DownScene() {
        soul->WearStat = std::make_shared<PlainStat>(0, 9999, 1);
        HitResolution::GuardExcludedIds.clear();
    }
    ~DownScene() { HitResolution::GuardExcludedIds.clear(); }
};

struct DownOptions {
    float x = 0.0f;
    bool facingPositiveX = true;
    bool player = false;
    int64_t id = KindARig::DefaultId;
    // Starts in the per-kind idle (a status of the id is registered) instead of the default state.
    bool restored = false;
};

// A kind-A character (kind 1, variant 1) at x, in the common table's default state after one frame:
// life 100, defence 10, down gauge 0..100, reward range, timed-effect registry, stamina timer.
struct DownRig {
    Ref<GameObject> root;
    Ref<TestKindA> character;
    Ref<RootMotionBridge> motor;
    Ref<Animator> animator;
    Ref<StatusSetup> status;
    Ref<CharacterParams> params;
    Ref<StateFlagTimer> regen;
    Ref<TimedEffectRegistry> effects;
    std::shared_ptr<LifeStat> life = std::make_shared<LifeStat>(0, 100, 100);
    std::shared_ptr<ModifiedStat> downGauge = std::make_shared<PlainStat>(0, 100, 0);
    std::shared_ptr<ModifiedStat> rewards = std::make_shared<PlainStat>(0, 9999, 0);

    explicit DownRig(const DownOptions& options = {}) {
        root = GameObject::Create("KindADown");
        if (options.player) root->set_tag(CharacterBase::kPlayerSideTag);
        root->transform()->set_position(Vector3(options.x, 0.0f, 0.0f));
        root->transform()->set_rotation(Quaternion::Euler(0.0f, options.facingPositiveX ? 90.0f : 270.0f, 0.0f));
        root->AddComponent<Rigidbody>()->set_useGravity(false);
        character = root->AddComponent<TestKindA>();
        auto log = root->AddComponent<HitTargetLog>();
        root->AddComponent<FootingProbe>();
        root->AddComponent<RigidMoverBody>();
        motor = root->AddComponent<RootMotionBridge>();
        motor->set_enabled(false);
        auto model = GameObject::Create("KindADownModel");
        model->transform()->SetParent(root->transform().get(), false);
        animator = model->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(DownedController());
        status = root->AddComponent<StatusSetup>();
        status->Owner = character;
        status->Calculator->SetCharacterId(options.id);
        status->Stamina = std::make_shared<StaminaStat>(0.0f, 100.0f, 100.0f);
        status->Status = life;
        status->Trunk = std::make_shared<TrunkStat>(0, 9999, 10);
        status->Strength = std::make_shared<StrengthStat>(0, 9999, 10);
        status->BodyGauge = downGauge;
        status->RewardRange = rewards;
        status->PassiveSet = status->PassiveEffects;
        status->EventRelay = model->AddComponent<GroundSurfaceEffects>();
        status->Animation = root->AddComponent<CharacterAnimation>();
        status->Animation->TargetAnimator = animator;
        effects = root->AddComponent<TimedEffectRegistry>();
        status->TimedEffects = effects;
        auto box = GameObject::Create("KindADownBox");
        box->transform()->SetParent(root->transform().get(), false);
        status->BoxCollider = box->AddComponent<BoxCollider>();
        const auto highlight = root->AddComponent<HighlightEffect>();
        for (auto& profile : status->HighlightProfiles) profile = ScriptableObject::CreateInstance<HighlightProfile>();
        params = root->AddComponent<CharacterParams>();
        regen = root->AddComponent<StateFlagTimer>();
        auto bundle = std::make_shared<CharacterComponentBundle>();
        bundle->Motor = motor;
        bundle->ModelAnimator = animator;
        bundle->Component = status;
        bundle->Params = params;
        character->Components = bundle;
        auto link = root->AddComponent<KindACharacterLink>();
        link->Animation = status->Animation;
        link->GateHolder = status;
        link->HitLog = log;
        link->Params = params;
        link->Highlight = highlight;
        link->MoverHolder = bundle;
        if (options.restored) RegisterStatus(options.id);
        character->Setup(1, 1, false, options.restored);
        animator->Update(0.0f);
        Player::Step();
    }
    ~DownRig() {
        if (root) Object::DestroyImmediate(root.get());
    }
    DownRig(const DownRig&) = delete;
    DownRig& operator=(const DownRig&) = delete;

    KindACharacter::Machine& Machine() const { return *character->GetMachine(); }
    std::string Current() const { return *character->CurrentStateName(); }
    int32_t CurrentId() const { return character->CurrentStateId(); }
    template <class T>
    bool In() const {
        return Machine().IsCurrentState<T>();
    }
    template <class T>
    T& State() const {
        return dynamic_cast<T&>(*Machine().CurrentActionState());
    }
    // Sends the event and lets one frame take it; the event's answer.
    bool Enter(int32_t event) const {
        const bool accepted = Machine().SendEvent(event);
        Player::Step();
        return accepted;
    }
    void Command(int32_t command) const { character->ReceiveCommand(command); }
    void Ground(bool grounded) const {
        auto& hit = root->GetComponent<FootingProbe>()->Current();
        hit.SetHasGround(grounded);
        hit.SetIsWalkable(grounded);
    }
    AnimatorStateInfo Info() const { return animator->GetCurrentAnimatorStateInfo(0); }
    bool Playing(int index) const { return AnimationStateNames::IsState(Info(), index); }
    // Frames until the state of class T is current (at most 10 s).
    template <class T>
    bool StepUntilIn(int frames = 600) const {
        return Player::RunUntil([&] { return In<T>(); }, frames);
    }
    // Hands the hit to the current state's hit hook.
    void Deliver(const std::shared_ptr<AttackSpec>& hit) const { Machine().CurrentActionState()->RaiseRelayEvent5(hit); }
    // The hit resolution of the current state.
    void Resolve(const std::shared_ptr<AttackSpec>& hit) const { Machine().CurrentActionState()->ResolveHit(hit); }
    const CharacterExtraData& Record() const { return *character->ExtraData(); }
};

struct DownHitValues {
    int32_t hitKind = 0;
    int32_t reactionKind = 0;  // ParamA
    int32_t power = 10;
    float multiplier = 1.0f;
    bool delayed = false;
};
// A hit by the attacker, from a definition.
inline std::shared_ptr<AttackSpec> MakeDownHit(const DownRig& attacker, const DownHitValues& hit) {
    auto cue = std::make_shared<HitDefinition>();
    cue->Amount = hit.multiplier;
    cue->Int6 = hit.reactionKind;
    cue->Flag24 = hit.delayed;
    return std::make_shared<AttackSpec>(cue, hit.hitKind, hit.power, 1.0f, Ref<CharacterBase>(attacker.character.get()),
                                        nullptr);
}

// A tagged ground box whose top lies at height top.
inline Ref<GameObject> MakeGround(float top) {
    auto ground = GameObject::Create("Ground");
    ground->set_tag(GroundSurfaceEffects::GroundTag);
    ground->set_layer(GameLayers::Ground());
    ground->transform()->set_position(Vector3(0.0f, top - 0.5f, 0.0f));
    ground->AddComponent<BoxCollider>()->set_size(Vector3(200.0f, 1.0f, 200.0f));
    Physics::SyncTransforms();
    return ground;
}

// Hooks that record what the resolution asks of the machine.
struct RecordingHooks {
    std::vector<int32_t> sent;
    std::vector<bool> retransition;
    // The retransition switch as it stood at each ApplyDamage call.
    std::vector<bool> allowAtDamage;
    bool killingBlow = false;
    int32_t feedbacks = 0;
    int32_t damageCalls = 0;

    HitResolution::Hooks Make() {
        HitResolution::Hooks hooks;
        hooks.Send = [this](int32_t event) { sent.push_back(event); };
        hooks.SetAllowRetransition = [this](bool allow) { retransition.push_back(allow); };
        hooks.ApplyDamage = [this](const AttackSpec&) {
            ++damageCalls;
            allowAtDamage.push_back(!retransition.empty() && retransition.back());
            return killingBlow;
        };
        hooks.HitFeedback = [this](const std::shared_ptr<AttackSpec>&) { ++feedbacks; };
        return hooks;
    }
};

}  // namespace kindatest
