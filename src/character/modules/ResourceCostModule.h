#pragma once

#include "character/modules/StateModule.h"

#include "engine/core/Ref.h"

namespace orvane {

class CharacterBase;
class StateFlagTimer;
class StatusSetup;

// Charges the character's float resource (StatusSetup::Resource) once on entry, with the passive
// and buff reductions for the player-side character, optionally keeps charging it every frame while
// the state runs, and can be waived once by the owner's SkipNextCost flag (Flag11). The per-frame
// cost is an amount per 1/60 s, charged as a rate per second.
class ResourceCostModule : public StateModule {
public:
    ResourceCostModule(engine::Ref<StatusSetup> holder, engine::Ref<StateFlagTimer> timer, float cost, bool continuous);
    ResourceCostModule(engine::Ref<CharacterBase> waiverOwner, engine::Ref<StatusSetup> holder,
                       engine::Ref<StateFlagTimer> timer, float cost, bool continuous);

    void OnEnter() override;
    void OnUpdate() override;

    float Cost() const { return cost_; }
    double RatePerSecond() const { return ratePerSecond_; }

private:
    engine::Ref<CharacterBase> waiverOwner_;
    engine::Ref<StatusSetup> holder_;
    engine::Ref<StateFlagTimer> timer_;
    // The configured cost; the reductions of an entry are worked out apart from it.
    float cost_;
    double ratePerSecond_ = 0.0;
    bool continuous_;
};

}  // namespace orvane
