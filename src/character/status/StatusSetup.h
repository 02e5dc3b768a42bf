#pragma once

#include "character/status/CharacterProfile.h"
#include "character/status/EffectKindSet.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "foundation/core/numeric/IIntRange.h"

#include "rx/Disposable.h"

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

#include <array>
#include <cstdint>
#include <memory>

namespace orvane {

class AiNavigationController;
class CharacterAnimation;
class CharacterVisuals;
class IEventPlayer;
class GroundSurfaceEffects;
class HighlightProfile;
class BodyGaugeStat;
class LifeStat;
class StaminaStat;
class StrengthStat;
class StatusSetup2;
class TrunkStat;

// The status component of a body character: its stats (life, stamina, strength, trunk, from the
// character component), its passive-skill set, its timed effects, and the parts its action states and
// its FsmCharacter reach. The character's record is the parameter calculator of the character
// component (character id, weapon kind as the effect id, the weapon's special skill as field 34).
class StatusSetup : public CharacterComponent {
public:
    // The upper bound of every stat the set-ups make.
    static constexpr int32_t StatCeiling = 999999;

    // The prefab's values: the profile, what a defeat by this character earns it, and the parts on the
    // body's own objects (timed effects, event relay, animation, visuals, box collider).
    static void DescribeFields(engine::Fields<StatusSetup>& f);

    // The float resource the action states charge: the stamina.
    const std::shared_ptr<IFloatRange>& Resource() const { return Stamina; }
    // The passive-skill set the action states read; the set-up makes it the character's PassiveSet.
    std::shared_ptr<EffectKindSet> PassiveEffects = std::make_shared<EffectKindSet>();

    // Sets the body up by its id: its rows, its individual values (rolled at the first set-up of the
    // id and kept in the status registry), its stats, passive set and appearance.
    void SetUp(int64_t bodyId, int32_t variant) override;
    // Parameter block, owner, animation and visuals from the calculator's weapon row.
    void ApplyBodyAppearance(int32_t variant);
    // Writes the status back into the registry (flags from the registry's record, the position when
    // kept, the player's life ratio); false when the registry has no record of the id.
    bool StoreStatus();
    void WriteBackStatus() override { StoreStatus(); }
    // Recomputes the four stats from the rows; life as the player's ratio, stamina full.
    void RestoreParameters();
    // Recomputes life maximum, strength and trunk, optionally with the growth multipliers; life keeps
    // its ratio.
    void RescaleParameters(bool useMultipliers);
    // The soul's values, scaled by this body's individual values, become this body's stats.
    bool ApplySoulStatus(StatusSetup2& soul) override;
    // Once per component: life and stamina capped at a third of their maximum, strength and trunk a third.
    void ReduceToThird();

    int32_t ScaleLife(int32_t base) const { return Scaled(1, base); }
    int32_t ScaleStamina(int32_t base) const { return Scaled(2, base); }
    int32_t ScaleStrength(int32_t base) const { return Scaled(3, base); }
    int32_t ScaleTrunk(int32_t base) const { return Scaled(4, base); }

    // The player's body only: refreshes every passive effect.
    void RefreshPassiveEffects();
    // Counts an exhaustion of the player's stamina in the play records.
    void OnStaminaExhausted(bool depleted);
    // 1 for the player's body, else x, y or z of the growth multipliers.
    float GetLifeMultiplier() const;
    float GetStrengthMultiplier() const;
    float GetTrunkMultiplier() const;

    // The stat when it is of that class, else null.
    std::shared_ptr<LifeStat> GetLifeStat() const;
    std::shared_ptr<StaminaStat> GetStaminaStat() const;
    std::shared_ptr<StrengthStat> GetStrengthStat() const;
    std::shared_ptr<TrunkStat> GetTrunkStat() const;
    std::shared_ptr<BodyGaugeStat> GetBodyGaugeStat() const;

    const std::shared_ptr<CharacterStatus>& CharacterStatusRecord() const { return StatusRecord; }
    const engine::Ref<AiNavigationController>& NavigationController() const { return AiController; }

    // Whether this object bears the player tag.
    bool IsPlayerBody() const;
    engine::Ref<TimedEffectRegistry> TimedEffects;

    // The animation-event relay on the model object.
    engine::Ref<GroundSurfaceEffects> EventRelay;
    engine::Ref<CharacterAnimation> Animation;
    // The model's visuals (body form, parts and their attach points).
    engine::Ref<CharacterVisuals> Visuals;
    CharacterProfile Profile;
    // What a defeat by this character earns it: RewardAmount into RewardRange.
    std::shared_ptr<IIntRange> RewardRange;
    int32_t RewardAmount = 0;
    // Highlight modes 1 to 5, in order (the highlight itself and the sound player are the actor
    // view's).
    std::array<engine::Ref<HighlightProfile>, 5> HighlightProfiles;
    // The collider whose centre the set-up mirrors for a character facing away from +x.
    engine::Ref<engine::BoxCollider> BoxCollider;
    // The script player whose busy flag holds a gated character's per-frame update.
    engine::Ref<IEventPlayer> ScriptPlayer;
    // The AI of a computer-controlled character; empty for others.
    engine::Ref<AiNavigationController> AiController;
    // The partner's parameter component while the player drives this body; the release hook clears it.
    engine::Ref<CharacterComponent> BoundPartner;
    virtual void BindPartner(const engine::Ref<CharacterComponent>& partner) { BoundPartner = partner; }
    virtual void ReleasePartner() { BoundPartner = {}; }

protected:
    void OnDestroy() override;

private:
    // scaled(k, base) = nearest((iv_k + b_k) x 0.01 x base), k = 1 life .. 4 trunk.
    int32_t Scaled(int k, int32_t base) const;
    int32_t IndividualValue(int k) const;
    // The meal bonuses of the player's body outside a quest, on life, stamina, strength and trunk.
    void ApplyMealRule(std::array<int32_t, 4>& values) const;
    void CreateStats(const std::array<int32_t, 4>& values);
    void BindNavigation();
    engine::Ref<CharacterBase> OwnerCharacter() const;

    // The stamina stat whose depletion is counted, and that subscription.
    const void* countedStamina_ = nullptr;
    rx::Disposable staminaSubscription_;
};

}  // namespace orvane
