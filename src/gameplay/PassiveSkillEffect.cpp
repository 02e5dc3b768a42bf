/*
 * Gives passive skill effects their shared base: access to the owner's stats, the numbers of the
 * kind's table row, and percent bonuses written into lists that belong to the stats. Setup must
 * come first, because the stat lookups go through the status component it stores. A bonus key is
 * then registered once, which reserves a slot in the stat's list, and later writes go to that slot
 * by its remembered index.
 */
#include "gameplay/PassiveSkillEffect.h"

#include "foundation/core/services/IBattleHub.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/numeric/FloatTruncation.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "masterdata/framework/MasterDataHost.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Random.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace orvane {

namespace {
template <class T>
T& Required(const std::shared_ptr<T>& stat, const char* what) {
    if (!stat) throw engine::NullReferenceException(std::string("passive skill: the owner has no ") + what);
    return *stat;
}
}  // namespace

void PassiveSkillEffect::Setup(int32_t kind, const engine::Ref<CharacterBase>& owner) {
    kind_ = kind;
    // Without a master data host the row stays a default one, so Setup itself still succeeds.
    Row = MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<PassiveSkill>(kind) : PassiveSkill();
    Owner = owner;
    StatusSet = owner->Components ? owner->Components->Component : engine::Ref<CharacterComponent>();
}

void PassiveSkillEffect::AddBonusEntry(int32_t key, IRangeFlags& stat) {
    std::vector<int32_t>& bonuses = stat.Bonuses();
    // Tested before the append, so a refused key leaves the stat's list without a stray slot.
    if (BonusEntryIndex.contains(key))
        throw std::invalid_argument("passive skill: bonus key " + std::to_string(key) + " added twice");
    bonuses.push_back(0);
    // The index is that of the slot just appended: a list of two entries grows to three and the
    // key maps to 2. It stays right only while no earlier entry is removed from the list.
    BonusEntryIndex.emplace(key, static_cast<int32_t>(bonuses.size()) - 1);
}

void PassiveSkillEffect::SetBonusEntry(IRangeFlags& stat, int32_t index, int32_t value) {
    stat.Bonuses().at(static_cast<size_t>(index)) = value;
}

int32_t PassiveSkillEffect::GetValue() const { return Field4(); }
int32_t PassiveSkillEffect::Field4() const { return Row->Param1(); }
int32_t PassiveSkillEffect::Field5() const { return Row->Param2(); }
int32_t PassiveSkillEffect::Field6() const { return Row->Param3(); }

IRangeFlags& PassiveSkillEffect::BonusStat(int32_t key) const {
    CharacterComponent& status = *StatusSet.operator->();
    // Any key other than TrunkKey selects the strength stat.
    IIntRange& stat = key == TrunkKey ? Required(status.Trunk, "trunk") : Required(status.Strength, "strength");
    auto* flags = dynamic_cast<IRangeFlags*>(&stat);
    if (!flags) throw engine::NullReferenceException("passive skill: the stat has no bonus list");
    return *flags;
}

void PassiveSkillEffect::SetKeyBonus(int32_t key, int32_t value) {
    // An unregistered key makes the map's at throw std::out_of_range, so no slot is created by a
    // write.
    SetBonusEntry(BonusStat(key), BonusEntryIndex.at(key), value);
}

IIntRange& PassiveSkillEffect::Health() const { return Required(StatusSet->Status, "life"); }
IFloatRange& PassiveSkillEffect::Gauge() const { return Required(StatusSet->Stamina, "stamina"); }

bool PassiveSkillEffect::InBattle() {
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    return battle && battle->IsBusy();
}

// The upper bound of the integer Range is exclusive, hence 101 for a highest roll of 100.
int32_t PassiveSkillEffect::RollPercent() { return engine::Random::Range(1, 101); }

bool PassiveSkillEffect::HasBattle() { return static_cast<bool>(GlobalGameState::BattleHub()); }

// With maximum 200 and current 150 the result is 25; with 3 and 2 it is 33, the fraction being cut
// off. A current above the maximum gives a negative percent. On false, percent is not written.
bool PassiveSkillEffect::MissingPercent(float maximum, float current, int32_t& percent) {
    if (maximum == 0.0f) return false;
    percent = TruncateToInt((maximum - current) / maximum * 100.0f);
    return true;
}

void PassiveSkillEffect::ZeroDivisor(int32_t key) {
    // The bonus is zeroed on every call, while the flag below limits the log to the first.
    SetKeyBonus(key, 0);
    if (!zeroDivisorWarned_) engine::Debug::LogWarning(fmt::format("{} (kind {})", ZeroDivisorLog, kind_));
    zeroDivisorWarned_ = true;
}

void PassiveSkillEffect::ClearBonusEntries() {
    CharacterComponent* status = StatusSet.get();
    if (!status) return;
    for (const auto& [key, index] : BonusEntryIndex) {
        const std::shared_ptr<IIntRange>& stat = key == TrunkKey ? status->Trunk : status->Strength;
        auto* flags = dynamic_cast<IRangeFlags*>(stat.get());
        // Cleanup skips what it cannot reach instead of throwing as BonusStat does; the size test
        // covers a stat whose list is shorter than the remembered index.
        if (!flags || index < 0 || static_cast<size_t>(index) >= flags->Bonuses().size()) continue;
        // The slot is zeroed and not erased, because erasing would shift the indices other effects
        // hold into the same list.
        flags->Bonuses()[static_cast<size_t>(index)] = 0;
    }
}

}  // namespace orvane
