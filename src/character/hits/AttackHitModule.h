#pragma once

#include "foundation/hits/AttackSpec.h"
#include "character/hits/HitBox.h"
#include "foundation/hits/HitTargetLog.h"
#include "character/modules/StateModule.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

class CharacterBase;
class EventRecordB;
class EventRecordC;

// The hit windows of an attack state: turns the hit cues of the state's animations into hitboxes
// (or box casts, or projectiles), closes each window when the animation reaches its end time,
// spawns the effect cues and plays the sound cues, and on exit clears every trace of its hits.
// Cues of animator states it does not serve are ignored.
class AttackHitModule : public StateModule {
public:
    struct SpawnedBox {
        engine::Ref<HitBox> Box;
        // The box's touched logs, reachable after the box is gone.
        std::shared_ptr<HitBox::LogList> TouchedLogs;
    };

    // The effect that travels with a projectile.
    static constexpr const char* ProjectileEffectName = "ProjectileTrail";
    static constexpr float ProjectileLifetime = 3.0f;

    AttackHitModule(engine::Ref<CharacterBase> owner, float factor, std::vector<std::string> stateNames);
    AttackHitModule(engine::Ref<CharacterBase> owner, float factor, bool suppressEffects,
                    std::vector<std::string> stateNames);

    float HitFactor = 0.0f;
    std::vector<std::string> ModuleStateNames;
    engine::Ref<CharacterBase> Owner;
    // Open windows, by cue object.
    tsl::ordered_map<std::shared_ptr<HitDefinition>, engine::Ref<HitBox>> ActiveHitBoxes;
    std::vector<engine::Ref<HitTargetLog>> OwnLogs;
    std::vector<SpawnedBox> SpawnedHitBoxes;
    engine::Ref<HitTargetLog> LastCastTarget;
    // Effects of effect cues; this list object goes with every attack the module makes.
    std::shared_ptr<AttackSpec::EffectList> CueEffects = std::make_shared<AttackSpec::EffectList>();
    AttackSpec::EffectList ProjectileEffects;
    bool SuppressEffects = false;
    bool WasAttacking = false;

    void OnHitCue(const std::shared_ptr<HitDefinition>& cue);
    void OnEffectCue(const EventRecordB& cue);
    void OnSoundCue(const EventRecordC& cue);
    void SpawnHitBox(const std::shared_ptr<HitDefinition>& cue);
    void BoxCastHit(const std::shared_ptr<HitDefinition>& cue);

    // The debug colour of a cue type: red, blue, green, yellow, grey for 0..4, clear otherwise.
    static engine::Color CueColor(int32_t type);

    // --- state module hooks ---
    void OnEnter() override;
    void OnExit() override;
    // Hit, effect and sound cues of the animation-event hub.
    void OnRelayEvent1(const std::any& payload) override;
    void OnRelayEvent2(const std::any& payload) override;
    void OnRelayEvent3(const std::any& payload) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;

private:
    bool Serves(const std::string& stateName) const;
    bool ServesEntry(int index) const;
    bool OwnerIsPlayer() const;
    int32_t BasePower() const;
    int32_t AttackPower() const;
    int32_t VariantKind() const;
    std::shared_ptr<AttackSpec> MakeSpec(const std::shared_ptr<HitDefinition>& cue, int32_t power) const;
    void LaunchProjectile(const std::shared_ptr<HitDefinition>& cue);
};

}  // namespace orvane
