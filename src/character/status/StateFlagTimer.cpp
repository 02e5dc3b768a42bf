/*
 * Runs two independent timers over a character's stats, each armed by its own atomic flag: Update
 * calls RegenTick while regeneration is on and DepletionTick while the drain is on. The start
 * methods set the factor and the mode before they raise the flag. The ticks clear their own flags
 * once the stamina is full or the gauge is at its minimum.
 */
#include "character/status/StateFlagTimer.h"

#include "character/status/StatusSetup.h"
#include "foundation/core/services/IGameSettings.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/status/CharacterStatusRegistry.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::StateFlagTimer, StateFlagTimer)

namespace orvane {

void StateFlagTimer::DescribeFields(engine::Fields<StateFlagTimer>& f) {
    f("OwnerStatus", &StateFlagTimer::OwnerStatus)("RegenScale", &StateFlagTimer::RegenScale)(
        "RegenFactor", &StateFlagTimer::RegenFactor)("SlowMode", &StateFlagTimer::SlowMode);
}

void StateFlagTimer::Awake() {
    if (!OwnerStatus) OwnerStatus = GetComponent<StatusSetup>();
}

void StateFlagTimer::Start(float factor) {
    // Cleared before the check, so that a failed start leaves regeneration off instead of running
    // on with the former factor.
    regenerating_.store(false);
    if (!OwnerStatus || !OwnerStatus->Stamina) throw engine::NullReferenceException("StateFlagTimer: no stamina stat.");
    const auto* flags = dynamic_cast<const IRangeFlags*>(OwnerStatus->Stamina.get());
    SlowMode = flags && flags->IsDepleted();
    RegenFactor = factor;
    regenerating_.store(true);
}

void StateFlagTimer::StartWithMode(bool mode, float factor) {
    RegenFactor = factor;
    SlowMode = mode;
    regenerating_.store(true);
}

void StateFlagTimer::StartDepletion() {
    // Starting again during a drain would reset the running second, and frequent calls could keep
    // the gauge from ever dropping.
    if (depleting_.load()) return;
    depleting_.store(true);
    depletionTime_ = 0.0f;
}

void StateFlagTimer::StopDepletion() {
    depletionTime_ = 0.0f;
    depleting_.store(false);
}

void StateFlagTimer::Update() {
    if (regenerating_.load()) RegenTick();
    if (depleting_.load()) DepletionTick();
}

void StateFlagTimer::RegenTick() {
    const engine::Ref<IGameSettings> settings = IGameSettings::Instance();
    const float base = settings ? (SlowMode ? settings->MultiplierB() : settings->MultiplierA()) : 1.0f;
    float rate = std::max(0.0f, RegenFactor * RegenScale * base);
    if (CompareTag(CharacterBase::kPlayerSideTag)) {
        const auto registry = CharacterStatusRegistry::Instance();
        // The two meal rates are summed before they apply: a rate of 10 with 0.2 and 0.1 becomes
        // 13.
        rate += rate * (registry->GetMealEffectRate(MealKind) + registry->MealModifier(MealKind).Rate);
    }
    // The flag stays set, so regeneration resumes by itself once the factor or the scale is
    // positive again.
    if (rate <= 0.0f) {
        engine::Debug::LogWarning(std::string(NoRegenerationLog));
        return;
    }
    const auto stamina = OwnerStatus ? OwnerStatus->GetStaminaStat() : nullptr;
    if (!stamina) return;
    stamina->SetValue(stamina->Value() + rate * engine::Time::deltaTime());
    // A cap other than 0 ends regeneration early; with a cap of 0 the maximum is the limit.
    const float cap = stamina->Cap();
    if ((cap != 0.0f && stamina->Value() >= cap) || (cap == 0.0f && stamina->Value() >= stamina->Maximum()))
        regenerating_.store(false);
}

void StateFlagTimer::DepletionTick() {
    depletionTime_ += engine::Time::deltaTime();
    if (depletionTime_ < 1.0f) return;
    // A long frame drains one step, not several: after 2.5 seconds the gauge loses 5 and the count
    // restarts at 0.
    depletionTime_ = 0.0f;
    const auto gauge = OwnerStatus ? OwnerStatus->GetBodyGaugeStat() : nullptr;
    if (!gauge) return;
    gauge->Add(-DepletionStep);
    if (gauge->IsAtMinimum()) depleting_.store(false);
}

}  // namespace orvane
