#pragma once

#include "gameplay/IPassiveSkillEffect.h"
#include "masterdata/tables/PassiveSkill.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <unordered_map>

namespace orvane {

class CharacterBase;
class CharacterComponent;
class IFloatRange;
class IIntRange;
class IRangeFlags;

// Base of every passive skill effect: its owner, the owner's status component (whose stats it
// reads and whose percent-bonus lists it writes), its bonus entries by key, and the PassiveSkill
// row of its kind. Row fields 4, 5 and 6 (Param1..Param3) are the kind's numbers.
class PassiveSkillEffect : public IPassiveSkillEffect {
public:
    // Bonus keys: an entry in the percent-bonus list of the strength stat, or of the trunk stat.
    static constexpr int32_t StrengthKey = 2;
    static constexpr int32_t TrunkKey = 3;

    engine::Ref<CharacterBase> Owner;
    engine::Ref<CharacterComponent> StatusSet;
    std::unordered_map<int32_t, int32_t> BonusEntryIndex;
    PassiveSkill Row;

    void Activate() override {}

    // Row = the PassiveSkill row of the kind (empty when missing), Owner, and the owner's status component.
    void Setup(int32_t kind, const engine::Ref<CharacterBase>& owner);
    // Appends 0 to the stat's bonus list and remembers its index under key; a key twice is refused.
    void AddBonusEntry(int32_t key, IRangeFlags& stat);
    // Writes value into the stat's bonus list at index (std::out_of_range past its end).
    static void SetBonusEntry(IRangeFlags& stat, int32_t index, int32_t value);
    // Row field 4: the kind's main number.
    int32_t GetValue() const;
    // Sets every bonus entry of this effect back to 0 (a rebuilt set leaves the old entries in the
    // stats' lists); entries whose stat is gone are passed over.
    void ClearBonusEntries();

    // The warning of a kind whose row or stat gives a divisor of 0; its bonus is 0 then.
    static constexpr const char* ZeroDivisorLog = "PassiveSkill: a divisor is 0, the bonus is 0";

protected:
    int32_t Field4() const;
    int32_t Field5() const;
    int32_t Field6() const;
    // The bonus list a key stands for (a null-reference failure without the stat).
    IRangeFlags& BonusStat(int32_t key) const;
    void AddBonusEntry(int32_t key) { AddBonusEntry(key, BonusStat(key)); }
    // Sets the bonus of a registered key.
    void SetKeyBonus(int32_t key, int32_t value);
    // The owner's life and stamina (a null-reference failure when missing).
    IIntRange& Health() const;
    IFloatRange& Gauge() const;
    // The scene's battle context exists and a battle runs.
    static bool InBattle();
    // A random integer 1..100, one engine draw.
    static int32_t RollPercent();
    // The battle context exists (running or not).
    static bool HasBattle();
    // trunc((maximum - current) / maximum x 100); false for a maximum of 0.
    static bool MissingPercent(float maximum, float current, int32_t& percent);
    // Sets the key's bonus to 0 and warns once per effect about a divisor of 0.
    void ZeroDivisor(int32_t key);

private:
    int32_t kind_ = 0;
    bool zeroDivisorWarned_ = false;
};

}  // namespace orvane
