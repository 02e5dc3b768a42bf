#pragma once
// A kind-A character on the skill animator (its clips carry effect, signal and hit cues), with the
// parts the skill actions reach, a registered gauge, buff, camera and battle with a player unit,
// and an effect pool holding the effects the skills spawn.
#include "KindAFixture.h"

#include "character/hits/AttackHitModule.h"
#include "character/modules/AnimatorFloatModule.h"
#include "character/modules/MoveInputModule.h"
#include "character/modules/SoundCueModule.h"
#include "character/modules/StateModule984.h"
#include "character/modules/TagCostModule.h"

#include "character/status/EffectKindSet.h"
#include "character/status/StatusSetup2.h"
#include "foundation/scene/ICameraService.h"
#include "support/NullCameraService.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/stats/CharacterParams.h"
#include "gameplay/IBuffService.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/EffectPrefabTable.h"
#include "rendering/highlight/HighlightEffect.h"
#include "states/kinda/skills/state22/ActionState22_10.h"

#include "platform/engine/math/MathExpect.h"
#include "support/GameStateFixture.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace kindatest {

// Positions the skill tests compare, to a thousandth.
inline void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-3f) {
    mathtest::ExpectNear(a, b, eps);
}

class FakeBuffs : public MonoBehaviour, public IBuffService {
public:
    std::vector<int32_t> activations;
    int32_t ReductionPercent() const override { return 0; }
    void SetReductionPercent(int32_t) override {}
    void ActivateBuffSkill(int32_t kind, CharacterBase&) override { activations.push_back(kind); }
    int32_t ApplyReduction(int32_t cost) const override { return cost; }
    void SetReductionActive(bool) override {}
};

class FakeCamera : public MonoBehaviour, public NullCameraService {
public:
    std::vector<int32_t> shakes;
    void Shake(int32_t frames, float, float) override { shakes.push_back(frames); }
};

inline Ref<RuntimeAnimatorController> SkillController() {
    static Ref<RuntimeAnimatorController> controller = [] {
        CharacterController();
        return addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/KindASkills")
            .WaitForCompletion();
    }();
    return controller;
}

// The gauge costs are distinct, so the gauge shows which field a state charged.
constexpr int32_t CostA = 3, CostB = 5, CostC = 7, CostSpecial = 11, StartGauge = 80;

// The shared scene: gauge, buffs, camera, battle with its player unit, effect pool.
struct SkillScene {
    Ref<StatusSetup2> soul;
    Ref<FakeBuffs> buffs;
    Ref<FakeCamera> camera;
    Ref<BattleContext> battle;
    Ref<GameObject> unit;
    std::shared_ptr<GameObject> effectPrefab = GameObject::CreateAsset("SkillSpark");
    std::shared_ptr<GameObject> constrainedPrefab = GameObject::CreateAsset("BoundSpark");
    std::shared_ptr<GameObject> shortPrefab = GameObject::CreateAsset("ShortSpark");

    SkillScene() {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
        Player::SetFrameRate(60);
        GameState::SoulPercent = StartGauge;
        auto services = GameObject::Create("Services");
        soul = services->AddComponent<StatusSetup2>();
        // The soul as its registration leaves it, without the growth tables its full set-up reads.
        GlobalGameState::SetStatusSetup(soul);
        soul->Gauge = std::make_shared<SoulGaugeStat>(0, 100, GameState::SoulPercent);
        buffs = services->AddComponent<FakeBuffs>();
        GlobalGameState::SetBuffs(Ref<IBuffService>(buffs));
        camera = services->AddComponent<FakeCamera>();
        GlobalGameState::SetCameraService(Ref<ICameraService>(camera));
        battle = services->AddComponent<BattleContext>();
        GlobalGameState::SetBattle(battle);
        unit = GameObject::Create("PlayerUnit");
        unit->transform()->set_position(Vector3(5.0f, 0.0f, 2.0f));
        battle->SetPlayerCharacter(Ref<CharacterBase>(unit->AddComponent<TestKindA>().get()));
        auto system = effectPrefab->AddComponent<ParticleSystem>();
        system->main().set_duration(5.0f);
        system->main().set_loop(false);
        auto table = Object::New<EffectPrefabTable>();
        table->Effects["SkillSpark"] = Ref<GameObject>(effectPrefab.get());
        table->Effects[ActionState22_10::ImpactEffectName] = Ref<GameObject>(effectPrefab.get());
        for (const char* name : {"BoomerangCarrier", "ShotOrb", "ChargeShot", "ShotTrail", "BodyAura", "TravelEnd", "ShotWave"})
            table->Effects[name] = Ref<GameObject>(effectPrefab.get());
        // Effects bound to a bone by their constraint, and a short one.
        auto bound = constrainedPrefab->AddComponent<ParticleSystem>();
        bound->main().set_duration(5.0f);
        bound->main().set_loop(false);
        constrainedPrefab->AddComponent<ParentConstraint>();
        for (const char* name : {"HandGlow", "ChargeGlow"}) table->Effects[name] = Ref<GameObject>(constrainedPrefab.get());
        auto brief = shortPrefab->AddComponent<ParticleSystem>();
        brief->main().set_duration(0.5f);
        brief->main().set_loop(false);
        table->Effects["LeapTrail"] = Ref<GameObject>(shortPrefab.get());
        EffectPool::Instance()->LoadFrom(*table);
    }
    int32_t Gauge() const { return soul->Gauge->CurrentValue(); }
};

// A kind-A character on the skill animator, player-tagged when asked, with its parameters
// (level 4 and the costs above), strength, passive set and highlight.
struct SkillRig {
    Ref<CharacterParams> params;
    Ref<HighlightEffect> highlight;
    KindARig rig;

    SkillRig(int32_t kind, int32_t variant, bool player, const std::function<void(KindARig&)>& extra = nullptr)
        : rig(kind, variant, true, [&](KindARig& r) {
              RegisterStatus(KindARig::DefaultId);  // a restored character starts in the idle state
              if (player) r.root->set_tag(CharacterBase::kPlayerSideTag);
              r.animator->set_runtimeAnimatorController(SkillController());
              params = r.params;
              params->Level = 4;
              params->GaugeCostA = CostA;
              params->GaugeCostB = CostB;
              params->GaugeCostC = CostC;
              params->SpecialGaugeCost = CostSpecial;
              params->ImpactShakeFrames = 24;
              r.motor->SetAnimator(r.animator);
              r.parameters->Strength = std::make_shared<StrengthStat>(0.0f, 9999.0f, 100.0f);
              r.parameters->PassiveSet = std::make_shared<EffectKindSet>();
              highlight = r.root->AddComponent<HighlightEffect>();
              r.link->Highlight = highlight;
              if (extra) extra(r);
          }) {
        Player::Step();  // the machine starts in its default state
    }

    // The character goes with the rig, so that no earlier rig's hit windows reach a later one.
    ~SkillRig() {
        if (rig.root) Object::DestroyImmediate(rig.root.get());
    }
    SkillRig(const SkillRig&) = delete;
    SkillRig& operator=(const SkillRig&) = delete;

    // Sends the event and lets one frame take it.
    bool Enter(int32_t event) const {
        const bool accepted = rig.Machine().SendEvent(event);
        Player::Step();
        return accepted;
    }
    std::string Current() const { return rig.Current(); }
    KindACharacter::State* CurrentState() const { return rig.Machine().CurrentActionState(); }
    // The current animator state's normalized time on layer 0.
    float Time() const { return rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime(); }
    // Frames until the animator's layer 0 has reached the normalized time of the named state (a
    // failure of the test when it does not within 10 s).
    void StepTo(const std::string& stateName, float time) const {
        const bool reached = Player::RunUntil(
            [&] {
                const auto info = rig.animator->GetCurrentAnimatorStateInfo(0);
                return info.IsName(stateName) && info.normalizedTime() >= time;
            },
            600);
        EXPECT_TRUE(reached) << "the animator never reached " << stateName << " at " << time << " (it plays "
                             << rig.Current() << ")";
    }
};

// The state's modules, in order: Cost, Root, Hit, Move, Float, Sound.
inline std::string ModuleList(const orvane::KindACharacter::State& state) {
    std::string list;
    for (const auto& module : state.GetModules()) {
        const orvane::IStateModule* m = module.get();
        const char* name = dynamic_cast<const orvane::TagCostModule*>(m)         ? "Cost"
                           : dynamic_cast<const orvane::StateModule984*>(m)      ? "Root"
                           : dynamic_cast<const orvane::AttackHitModule*>(m)     ? "Hit"
                           : dynamic_cast<const orvane::MoveInputModule*>(m)     ? "Move"
                           : dynamic_cast<const orvane::AnimatorFloatModule*>(m) ? "Float"
                           : dynamic_cast<const orvane::SoundCueModule*>(m)      ? "Sound"
                                                                         : "?";
        list += list.empty() ? name : std::string(",") + name;
    }
    return list;
}

}  // namespace kindatest
