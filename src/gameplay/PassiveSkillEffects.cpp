/*
 * Turns the numeric fields of each passive skill's row into bonuses, flags, life changes or chance
 * results. The Activate methods read the battle, the owner's life or the play record at the moment
 * of the call and store the result, so a bonus follows later changes only when the method runs
 * again. An early return for a missing battle leaves the previously stored bonus or flag as it
 * was. Products are formed in 64 bits, capped where a cap field exists, and only then narrowed.
 */
#include "gameplay/PassiveSkillEffects.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/FloatTruncation.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/DropSpawner.h"
#include "save/PlayRecords.h"
#include "foundation/core/numeric/IFloatRange.h"
#include "foundation/core/numeric/IIntRange.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orvane {

namespace {
// Percent of a value: trunc(percent / 100 x v) in single precision.
int32_t PercentOf(int32_t percent, int32_t v) {
    // 15 percent of 50 is 7.5 and gives 7; a small value can yield 0, as 15 percent of 6 does.
    return TruncateToInt(static_cast<float>(percent) / 100.0f * static_cast<float>(v));
}
// Unchecked 32-bit arithmetic, wrapping around.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(v); }
}  // namespace

void PassiveSkillEffect3::HealOnHit() {
    if (!InBattle()) return;
    IIntRange& life = Health();
    // Multiplies before dividing: field 4 = 5 with a maximum of 250 gives 1250 / 100 = 12.5, so 12
    // is added.
    life.Add(TruncateToInt(static_cast<float>(Field4()) * static_cast<float>(life.Maximum()) / 100.0f));
}

int32_t PassiveSkillEffect5::ModifyValue(int32_t v) const { return Wrap(static_cast<int64_t>(v) + PercentOf(Field4(), v)); }

void PassiveSkillEffect8::Absorb(int32_t amount) { Health().Add(PercentOf(Field4(), amount)); }

int32_t PassiveSkillEffect18::Reduce(int32_t v) const {
    // Truncates once, after the subtraction, so the fraction is lost from the result and not from
    // the reduction: v = 5 with field 4 = 10 gives 4.5 and returns 4, while subtracting a
    // truncated 0.5 would leave 5.
    return TruncateToInt(static_cast<float>(v) - static_cast<float>(Field4()) / 100.0f * static_cast<float>(v));
}

void PassiveSkillEffect20::Roll() {
    if (!InBattle()) return;
    // A failed roll writes 0, which clears the bonus of an earlier successful one.
    SetKeyBonus(StrengthKey, RollPercent() <= Field4() ? Field5() : 0);
}

void PassiveSkillEffect22::ApplyGauge() {
    const IFloatRange& gauge = Gauge();
    int32_t missing = 0;
    // The field 5 test must stay first, since the division below relies on it.
    if (Field5() == 0 || !MissingPercent(gauge.Maximum(), gauge.CurrentValue(), missing)) return ZeroDivisor(StrengthKey);
    // The inner integer division counts whole steps: 35 percent missing with field 5 = 10 is 3
    // steps, and field 4 = 4 makes the bonus 12.
    SetKeyBonus(StrengthKey, Wrap(static_cast<int64_t>(Field4()) * (static_cast<int64_t>(missing) / Field5())));
}

namespace {

bool IsFull(const IIntRange& value) {
    // A range that carries its own flags decides for itself whether it is at the top; the
    // comparison is the fallback for plain ranges.
    if (const auto* flags = dynamic_cast<const IRangeFlags*>(&value)) return flags->IsAtTop();
    return value.Value() >= value.Maximum();
}

// Returns null when a link of the chain is missing. The pointer is borrowed from the character's
// component, so use it at once and don't keep it.
const CharacterParameterCalculator* CalculatorOf(const engine::Ref<CharacterBase>& character) {
    if (!character || !character->Components || !character->Components->Component) return nullptr;
    return character->Components->Component->Calculator.get();
}

}  // namespace

void PassiveSkillEffect1::Activate() {
    if (!HasBattle()) return;
    const int64_t bonus = static_cast<int64_t>(Field4()) * GlobalGameState::BattleHub()->GetCounter();
    // The cap is applied before narrowing, so a large product can't wrap past it: 3 x 5 = 15 with
    // field 5 = 12 gives 12.
    SetKeyBonus(StrengthKey, Wrap(std::min<int64_t>(bonus, Field5())));
}

void PassiveSkillEffect2::Activate() {
    const int32_t bonus = IsFull(Health()) ? Field4() : 0;
    SetKeyBonus(StrengthKey, bonus);
    SetKeyBonus(TrunkKey, bonus);
}

void PassiveSkillEffect4::Activate() {
    if (!InBattle()) return;
    const IIntRange& life = Health();
    // A maximum of 0 counts as below the threshold and avoids the division. 50 of 80 is 62.5
    // percent, truncated to 62, so a field 4 of 63 is not met.
    const bool above = life.Maximum() != 0 &&
                       TruncateToInt(static_cast<float>(life.CurrentValue()) / static_cast<float>(life.Maximum()) * 100.0f) >= Field4();
    Owner->SetPassiveFlagA(above);
}

void PassiveSkillEffect6::Activate() {
    const IIntRange& life = Health();
    int32_t missing = 0;
    if (Field5() == 0 ||
        !MissingPercent(static_cast<float>(life.Maximum()), static_cast<float>(life.CurrentValue()), missing))
        return ZeroDivisor(StrengthKey);
    // Only whole steps count: 47 percent missing with field 5 = 10 is 4 steps, so field 4 = 3
    // gives 12.
    SetKeyBonus(StrengthKey, Wrap(static_cast<int64_t>(Field4()) * (missing / Field5())));
}

void PassiveSkillEffect7::Activate() { Owner->SetPassiveFlagB(true); }

void PassiveSkillEffect9::Activate() {
    if (!InBattle()) return;
    const CharacterParameterCalculator* own = CalculatorOf(Owner);
    int64_t count = 0;
    // Without the owner's calculator the count stays 0, and the bonus is still written as 0. The
    // owner isn't excluded, so it counts itself when it is among the units.
    if (own)
        for (const auto& unit : GlobalGameState::BattleHub()->GetUnits()) {
            const CharacterParameterCalculator* other = CalculatorOf(unit);
            if (other && other->BodyTagId() == own->BodyTagId()) ++count;
        }
    SetKeyBonus(StrengthKey, Wrap(Field4() * count));
}

void PassiveSkillEffect10::Activate() {
    if (!InBattle()) return;
    if (Field4() == 0) return ZeroDivisor(StrengthKey);
    // Partial steps are dropped: a timer of 95 with field 4 = 30 is 3 steps; field 5 = 5 then
    // gives 15, which a field 6 of 12 caps to 12.
    const int32_t steps = TruncateToInt(GlobalGameState::BattleHub()->GetTimerValue() / static_cast<float>(Field4()));
    SetKeyBonus(StrengthKey, Wrap(std::min<int64_t>(static_cast<int64_t>(Field5()) * steps, Field6())));
}

void PassiveSkillEffect13::Activate() {
    if (!InBattle()) return;
    const int32_t map = GlobalGameState::CurrentMapId();
    const int32_t bonus = map == Field5() || map == Field6() ? Field4() : 0;
    SetKeyBonus(StrengthKey, bonus);
    SetKeyBonus(TrunkKey, bonus);
}

void PassiveSkillEffect14::Activate() {
    // The control switches between bodies, as the play record counts them.
    const std::shared_ptr<PlayRecordT>& record = CurrentPlayRecords().Record();
    // Without a play record the switches count as 0, so the bonus is still rewritten.
    const int64_t switches = record ? record->BodySwitchCount : 0;
    SetKeyBonus(StrengthKey, Wrap(std::min<int64_t>(Field4() * switches, Field5())));
}

void PassiveSkillEffect16::Activate() {
    if (!InBattle()) return;
    SetKeyBonus(StrengthKey, GlobalGameState::BattleHub()->GetUnits().size() == 1 ? Field4() : 0);
}

void PassiveSkillEffect19::Activate() {
    if (HasBattle()) Owner->SetPassiveFlagC(true);
}

void PassiveSkillEffect21::Activate() {
    if (InBattle()) Owner->SetPassiveFlagD(true);
}

void PassiveSkillEffect23::Activate() {
    if (HasBattle()) Owner->SetPassiveFlagE(true);
}

bool PassiveSkillEffect28::Recruit(const engine::Ref<CharacterBase>& other) {
    const CharacterParameterCalculator* own = CalculatorOf(Owner);
    const CharacterParameterCalculator* theirs = CalculatorOf(other);
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    // All conditions are tested before the party is touched, so a false result leaves it
    // unchanged.
    if (!own || !theirs || !battle || own->BodyText() == theirs->BodyText()) return false;
    // Joined, listed and started as a companion.
    battle->AddPartyMember(other);
    return true;
}

void PassiveSkillEffect29::Drop(const engine::Ref<engine::Component>& near) {
    // Field 4 is the chance of no drop, the reverse of the other rolls here: at 70, only rolls 71
    // to 100 drop.
    if (RollPercent() <= Field4()) return;
    DropSpawner().SpawnNearObject(Field5(), near);
}

}  // namespace orvane
