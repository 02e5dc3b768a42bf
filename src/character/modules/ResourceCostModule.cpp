/*
 * Takes a cost from the status resource: a whole amount on entry and, when continuous_ is set, a
 * share of ratePerSecond_ on each update. Entry works out the reduced charge first, then stops the
 * timer, then tests the waiver, and only after that touches the resource and sets the rate that
 * the updates use.
 */
#include "character/modules/ResourceCostModule.h"

#include "character/status/StateFlagTimer.h"
#include "character/status/StatusSetup.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/IBuffService.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

namespace orvane {

namespace {

int32_t Truncate(float value) { return static_cast<int32_t>(value); }

IFloatRange& ResourceOf(const engine::Ref<StatusSetup>& holder) {
    const auto& resource = holder->Resource();
    if (!resource) throw engine::NullReferenceException("The status has no resource.");
    return *resource;
}

}  // namespace

ResourceCostModule::ResourceCostModule(engine::Ref<StatusSetup> holder, engine::Ref<StateFlagTimer> timer, float cost,
                                       bool continuous)
    : holder_(std::move(holder)), timer_(std::move(timer)), cost_(cost), continuous_(continuous) {}

ResourceCostModule::ResourceCostModule(engine::Ref<CharacterBase> waiverOwner, engine::Ref<StatusSetup> holder,
                                       engine::Ref<StateFlagTimer> timer, float cost, bool continuous)
    : waiverOwner_(std::move(waiverOwner)), holder_(std::move(holder)), timer_(std::move(timer)), cost_(cost),
      continuous_(continuous) {}

void ResourceCostModule::OnEnter() {
    float charge = cost_;
    if (holder_->CompareTag(CharacterBase::kPlayerSideTag)) {
        const auto& passives = holder_->PassiveEffects;
        if (!passives) throw engine::NullReferenceException("The status has no passive effects.");
        // Each reduction takes and returns whole numbers, so the fraction is lost before the first
        // one: a cost of 12.9 goes in as 12.
        charge = static_cast<float>(passives->ModifyByKind18(Truncate(charge)));
        charge = static_cast<float>(GlobalGameState::Buffs()->ApplyReduction(Truncate(charge)));
        passives->ApplyKind22(Truncate(charge));
    }
    // A character without stamina regeneration has none to stop.
    if (timer_) timer_->Stop();
    // The waiver is used up by one entry. It skips the charge alone: the passive calls and the
    // timer stop above have already run.
    if (waiverOwner_ && waiverOwner_->Flag11()) {
        waiverOwner_->SetFlag11(false);
        return;
    }
    // Without the player-side tag this is where the fraction goes: a cost of 2.5 takes 2.
    ResourceOf(holder_).Add(-static_cast<float>(Truncate(charge)));
    // Built from the configured cost, not the reduced charge: 0.5 gives 30 per second, which is
    // 0.5 for a 1/60 s frame.
    ratePerSecond_ = static_cast<double>(cost_ * 60.0f);
}

void ResourceCostModule::OnUpdate() {
    if (!continuous_ || GlobalGameState::IsGameplaySuspended()) return;
    ResourceOf(holder_).Add(-static_cast<float>(static_cast<double>(engine::Time::deltaTime()) * ratePerSecond_));
}

}  // namespace orvane
