#pragma once
// A kind-A character on the ground animator (every state the ground, jump and short actions play),
// with a stamina timer, a fixed-facing part, a model probe whose child carries the model scale, and
// helpers that drive the machine through the virtual clock.
#include "SkillFixture.h"

#include "character/visuals/CharacterVisuals.h"
#include "character/status/StateFlagTimer.h"
#include "flow/battle/BattleContext.h"
#include "flow/battle/GameSettingsAsset.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "motor/AnimatorMotionProbe.h"
#include "presentation/time/WorldPauseController.h"
#include "masterdata/tables/WeaponData.h"
#include "states/kinda/KindAGroundParts.h"
#include "src/masterdata/tables10/Fixture.h"

#include "support/GameStateFixture.h"

#include "engine/core/ScriptableObject.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kindatest {

inline Ref<RuntimeAnimatorController> GroundController() {
    static Ref<RuntimeAnimatorController> controller = [] {
        CharacterController();
        return addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/KindAGround")
            .WaitForCompletion();
    }();
    return controller;
}

inline std::string AnimName(int32_t index) { return CharacterAnimation::StateNames()[static_cast<size_t>(index)]; }

// The commands the character passed to its action hook.
class GroundKindA : public TestKindA {
public:
    std::vector<int32_t> actionCommands;
    int32_t rests = 0;
    int32_t behaviourRuns = 0;
    void OnActionCommand(int32_t command) override { actionCommands.push_back(command); }
    void EnterRest() override { ++rests; }
    void RunBehaviour(bool) override { ++behaviourRuns; }
};

struct GroundRig {
    Ref<GameObject> root;
    Ref<GroundKindA> character;
    Ref<RootMotionBridge> motor;
    Ref<Animator> animator;
    Ref<StatusSetup> status;
    Ref<CharacterParams> params;
    Ref<StateFlagTimer> regen;
    Ref<AnimatorMotionProbe> probe;
    Ref<GameObject> model;
    Ref<GameObject> facingPart;
    Ref<Rigidbody> body;
    std::shared_ptr<StaminaStat> stamina;
    Ref<FakeBuffs> buffs;
    // Half full, so that a started regeneration keeps running.
    static constexpr float StartStamina = 50.0f;

    // kind 1, variant 1; restored starts in the per-kind idle (a status is registered), otherwise in
    // the common table's default state. player puts the player-side tag on the character. The block
    // holds a weapon row whose cost float is sprintCost before the machine is built.
    explicit GroundRig(bool player = true, bool restored = false, int32_t kind = 1, float sprintCost = 0.2f) {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
        Player::SetFrameRate(60);
        auto services = GameObject::Create("GroundServices");
        buffs = services->AddComponent<FakeBuffs>();
        GlobalGameState::SetBuffs(Ref<IBuffService>(buffs));
        root = GameObject::Create("KindAGround");
        root->transform()->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        if (player) root->set_tag(CharacterBase::kPlayerSideTag);
        body = root->AddComponent<Rigidbody>();
        body->set_useGravity(false);
        character = root->AddComponent<GroundKindA>();
        auto log = root->AddComponent<HitTargetLog>();
        root->AddComponent<FootingProbe>();
        root->AddComponent<RigidMoverBody>();
        motor = root->AddComponent<RootMotionBridge>();
        motor->set_enabled(false);
        auto probeObject = GameObject::Create("KindAModel");
        probeObject->transform()->SetParent(root->transform().get(), false);
        animator = probeObject->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(GroundController());
        probe = probeObject->AddComponent<AnimatorMotionProbe>();
        model = GameObject::Create("KindAMesh");
        model->transform()->SetParent(probeObject->transform().get(), false);
        motor->SetMotionSource(probe);
        motor->SetAnimator(animator);
        status = root->AddComponent<StatusSetup>();
        status->Owner = character;
        status->Calculator->SetCharacterId(KindARig::DefaultId);
        stamina = std::make_shared<StaminaStat>(0.0f, 100.0f, StartStamina);
        status->Stamina = stamina;
        status->EventRelay = probeObject->AddComponent<GroundSurfaceEffects>();
        status->PassiveSet = status->PassiveEffects;
        status->Strength = std::make_shared<StrengthStat>(0.0f, 9999.0f, 100.0f);
        status->Animation = root->AddComponent<CharacterAnimation>();
        auto box = GameObject::Create("KindABox");
        box->transform()->SetParent(root->transform().get(), false);
        status->BoxCollider = box->AddComponent<BoxCollider>();
        const auto highlight = root->AddComponent<HighlightEffect>();
        for (auto& profile : status->HighlightProfiles) profile = ScriptableObject::CreateInstance<HighlightProfile>();
        params = root->AddComponent<CharacterParams>();
        masterdata::WeaponDataT weapon;
        weapon.Id = 1, weapon.Param23 = sprintCost;
        params->SetWeaponRow(t10::Rows<WeaponData>({weapon}).front());
        regen = root->AddComponent<StateFlagTimer>();
        facingPart = GameObject::Create("FacingPart");
        facingPart->transform()->SetParent(root->transform().get(), false);
        character->FixedFacingPart = facingPart;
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
        if (restored) RegisterStatus(KindARig::DefaultId);
        character->Setup(kind, 1, false, restored);
        animator->Update(0.0f);
        Player::Step();
    }
    ~GroundRig() {
        if (root) Object::DestroyImmediate(root.get());
    }
    GroundRig(const GroundRig&) = delete;
    GroundRig& operator=(const GroundRig&) = delete;

    KindACharacter::Machine& Machine() const { return *character->GetMachine(); }
    std::string Current() const { return *character->CurrentStateName(); }
    int32_t CurrentId() const { return character->CurrentStateId(); }
    // Sends the event and lets one frame take it.
    bool Enter(int32_t event) const {
        const bool accepted = Machine().SendEvent(event);
        Player::Step();
        return accepted;
    }
    void Move(float x, float y) const { character->ReceiveMoveInput(Vector2(x, y)); }
    void Command(int32_t command) const { character->ReceiveCommand(command); }
    // The last cross-fade the animation wrapper was asked for went to the animation of the index.
    bool Requested(int32_t index) const {
        return status->Animation->CurrentStateHash() == Animator::StringToHash(AnimName(index));
    }
    // The layer-0 animator state is the animation of the index (once a cross-fade has completed).
    bool Playing(int32_t index) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(AnimName(index)); }
    void Ground(bool grounded) const {
        auto& hit = root->GetComponent<FootingProbe>()->Current();
        hit.SetHasGround(grounded);
        hit.SetIsWalkable(grounded);
    }
    void Exhaust() const { stamina->SetDepleted(true); }
    float Yaw() const { return root->transform()->eulerAngles().y; }
};

// Clears the machine's last accepted event; the event the machine accepted last.
inline void Forget(const GroundRig& rig) { rig.Machine().SetLastEvent(ToEvent(-1)); }
inline int32_t Accepted(const GroundRig& rig) { return static_cast<int32_t>(rig.Machine().LastEvent()); }

// One variant object per part key 0 to 3 in the character's visuals.
struct VariantParts {
    Ref<CharacterVisuals> visuals;
    std::vector<Ref<GameObject>> objects;

    explicit VariantParts(const GroundRig& rig) {
        visuals = rig.root->AddComponent<CharacterVisuals>();
        for (int32_t key = 0; key < 4; ++key) {
            auto object = GameObject::Create("Part" + std::to_string(key));
            objects.push_back(object);
            CharacterVisuals::PartGroup group;
            group.Type = key;
            group.Objects = {object};
            visuals->CurrentGroups.push_back(group);
        }
        rig.status->Visuals = visuals;
    }
    void SetAll(bool active) const {
        for (const auto& object : objects) object->SetActive(active);
    }
    // Shows the keys given and hides the others.
    void Show(const std::set<int32_t>& keys) const {
        for (int32_t key = 0; key < 4; ++key) objects[static_cast<size_t>(key)]->SetActive(keys.contains(key));
    }
    std::set<int32_t> Active() const {
        std::set<int32_t> keys;
        for (int32_t key = 0; key < 4; ++key)
            if (objects[static_cast<size_t>(key)]->activeSelf()) keys.insert(key);
        return keys;
    }
};

}  // namespace kindatest
