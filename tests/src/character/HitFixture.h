#pragma once
// Two characters on the virtual clock for the hit tests: a stand-in action state that joins the
// character's animation-event hub and hit log on enter and runs its state modules, and builders
// of attack animations whose clips carry hit cues.
#include "src/foundation/CharacterFixture.h"

#include "character/hits/AttackHitModule.h"
#include "character/animation/CharacterAnimation.h"
#include "character/animation/CueListeners.h"
#include "character/status/EffectKindSet.h"
#include "gameplay/GameLayers.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "foundation/hits/HitTargetLog.h"
#include "foundation/hits/IHitListener.h"
#include "character/modules/IStateModule.h"
#include "gameplay/stats/CharacterParams.h"
#include "gameplay/stats/CharacterStats.h"

#include "engine/animation/AnimatorControllerLoader.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hittest {

using namespace chartest;
using Json = nlohmann::json;

// The part of an action state these tests need: on enter it joins the hub's cue lists and the hit
// log, and it runs its modules' hooks before its own bookkeeping.
class ProbeState : public IHitCueListener,
                   public IEffectCueListener,
                   public ISoundCueListener,
                   public ISignalAListener,
                   public IHitListener {
public:
    ProbeState(Ref<GroundSurfaceEffects> hub, Ref<HitTargetLog> log, Ref<Animator> animator)
        : hub_(std::move(hub)), log_(std::move(log)), animator_(std::move(animator)) {}

    std::vector<std::shared_ptr<IStateModule>> modules;
    std::vector<std::shared_ptr<AttackSpec>> hits;
    std::vector<float> hitTimes;
    int signals = 0;

    void Enter() {
        hub_->AddListener(static_cast<IHitCueListener*>(this));
        hub_->AddListener(static_cast<IEffectCueListener*>(this));
        hub_->AddListener(static_cast<ISoundCueListener*>(this));
        hub_->AddListener(static_cast<ISignalAListener*>(this));
        log_->AddListener(this);
        for (auto& m : modules) m->OnEnter();
        AnimatorState();
    }
    void Update() {
        for (auto& m : modules) m->OnUpdate();
        AnimatorState();
    }
    void Exit() {
        hub_->RemoveListener(static_cast<IHitCueListener*>(this));
        hub_->RemoveListener(static_cast<IEffectCueListener*>(this));
        hub_->RemoveListener(static_cast<ISoundCueListener*>(this));
        hub_->RemoveListener(static_cast<ISignalAListener*>(this));
        log_->RemoveListener(this);
        for (auto& m : modules) m->OnExit();
    }

    void RaiseRelayEvent1(const std::any& cue) override {
        for (auto& m : modules) m->OnRelayEvent1(cue);
    }
    void RaiseRelayEvent2(const std::any& cue) override {
        for (auto& m : modules) m->OnRelayEvent2(cue);
    }
    void RaiseRelayEvent3(const std::any& cue) override {
        for (auto& m : modules) m->OnRelayEvent3(cue);
    }
    void RaiseRelayTick1() override { ++signals; }
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override {
        hits.push_back(attack);
        hitTimes.push_back(Time::time());
    }

private:
    void AnimatorState() {
        if (!animator_->runtimeAnimatorController()) return;
        const AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo(0);
        for (auto& m : modules) m->OnAnimatorState(info);
    }

    Ref<GroundSurfaceEffects> hub_;
    Ref<HitTargetLog> log_;
    Ref<Animator> animator_;
};

// Runs the current state of its character every frame, as the state machine does.
class StateRunner : public MonoBehaviour {
public:
    std::shared_ptr<ProbeState> current;
    void Enter(std::shared_ptr<ProbeState> state) {
        if (current) current->Exit();
        current = std::move(state);
        if (current) current->Enter();
    }

protected:
    void Update() override {
        if (current) current->Update();
    }
};

// The state the attack animations play.
inline const std::string& AttackStateName() { return CharacterAnimation::StateNames()[60]; }

// A hit cue on the attack state: a box of size 1 1.5 units ahead of the attacker.
inline Json HitCue(int32_t hitId, float endTime) {
    return Json{{"offset", {{"x", 0}, {"y", 0}, {"z", 1.5}}}, {"size", {{"x", 1}, {"y", 1}, {"z", 1}}},
                {"endTime", endTime}, {"hitId", hitId}, {"stateName", AttackStateName()}};
}

// A controller whose default state is the attack state: one clip of the length with hit-cue
// events at the normalized times.
inline std::shared_ptr<RuntimeAnimatorController> AttackController(float length,
                                                                   const std::vector<std::pair<float, Json>>& cues) {
    Json events = Json::array();
    for (const auto& [time, cue] : cues)
        events.push_back({{"time", time}, {"function", "OnHitCueEvent"}, {"string", cue.dump()}});
    const Json controller = {
        {"name", "Attack"},
        {"layers",
         {{{"name", "Base Layer"},
           {"states", {{{"name", AttackStateName()}, {"clip", {{"length", length}, {"events", events}}}}}}}}}};
    return AnimatorControllerLoader::Load(controller);
}

// A character of the rig with the parts the hit code reads: its hub on the model, strength and
// life, a passive set, a parameter block, and its body collider on the hitbox layer.
struct Fighter {
    CharacterRig rig;
    Ref<GroundSurfaceEffects> hub;
    Ref<StateRunner> runner;
    std::shared_ptr<StrengthStat> strength = std::make_shared<StrengthStat>(0, 9999, 100);
    std::shared_ptr<LifeStat> life = std::make_shared<LifeStat>(0, 100, 100);
    std::shared_ptr<RuntimeAnimatorController> controller;

    Fighter(const std::string& name, const Vector3& position) : rig(name, position) {
        hub = rig.animator->gameObject()->AddComponent<GroundSurfaceEffects>();
        runner = rig.root->AddComponent<StateRunner>();
        rig.component->Strength = strength;
        rig.component->Status = life;
        rig.component->PassiveSet = std::make_shared<EffectKindSet>();
        rig.character->Components->Params = rig.root->AddComponent<CharacterParams>();
        rig.body->gameObject()->set_layer(GameLayers::Hitbox());
    }
    // The objects go with the fighter: nothing in them outlives the states and listeners it holds.
    ~Fighter() {
        if (rig.root) Object::DestroyImmediate(rig.root.get());
    }
    Fighter(const Fighter&) = delete;
    Fighter& operator=(const Fighter&) = delete;

    std::shared_ptr<ProbeState> NewState() { return std::make_shared<ProbeState>(hub, rig.log, rig.animator); }
    // A state with an attack module serving the attack state.
    std::shared_ptr<ProbeState> AttackState(std::vector<std::string> names = {AttackStateName()}) {
        auto state = NewState();
        state->modules.push_back(std::make_shared<AttackHitModule>(rig.character, 1.0f, std::move(names)));
        return state;
    }
    static AttackHitModule& ModuleOf(const ProbeState& state) {
        return static_cast<AttackHitModule&>(*state.modules.front());
    }
    void Play(std::shared_ptr<RuntimeAnimatorController> attack) {
        controller = std::move(attack);
        rig.animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
    }
    // Plays an attack of the length (seconds) with the cues at their normalized times and enters a
    // state serving it; the state.
    std::shared_ptr<ProbeState> Attack(float length, const std::vector<std::pair<float, Json>>& cues) {
        Play(AttackController(length, cues));
        auto state = AttackState();
        runner->Enter(state);
        return state;
    }
};

// An attacker at the origin facing +z and an enemy 1.5 units ahead, the enemy's state listening.
struct Duel {
    Fighter attacker{"Attacker", Vector3(0, 0, 0)};
    Fighter enemy{"Enemy", Vector3(0, 0, 1.5f)};
    std::shared_ptr<ProbeState> enemyState;

    Duel() {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        Player::SetFrameRate(60);
        Time::set_fixedDeltaTime(1.0f / 60.0f);
        enemyState = enemy.NewState();
        enemy.runner->Enter(enemyState);
    }
    size_t Hits() const { return enemyState->hits.size(); }
};

}  // namespace hittest
