#pragma once
// The handlers of the item effect kinds the item service holds (1, 2, 3 and 15). Item notices are
// (row kind, row field 4, the item's ItemData field 7) on GameState::ItemEffectEvents.

#include "gameplay/ItemEffect.h"

#include <cstdint>

namespace orvane {

// Kind 1: heals the player by field 4 (through the passive recovery hook), with a notice.
class RecoveryEffect final : public ItemEffect {
public:
    void Apply(int32_t id, const ItemEffectData& row) override;
};

// Kind 2: field 4 percent of the player's life maximum, added as it is (no passive hook, the stat
// multiplier unchanged), with a notice; as buff kind 5, field 3 percent of the character's own
// maximum, without a notice.
class PercentRecoveryEffect final : public ItemEffect {
public:
    void Apply(int32_t id, const ItemEffectData& row) override;
    void ApplyTo(int32_t id, const BuffSkillEffect& row, CharacterBase& character) override;
};

// Kind 3: adds field 4 to the player character's fifth value (its body gauge), with a notice.
class Value5Effect final : public ItemEffect {
public:
    void Apply(int32_t id, const ItemEffectData& row) override;
};

// Kind 15: money collected at a place. A draw from field 3 to field 4 (field 4 below field 3 gives
// field 3), scaled by the player's passive kind 25 and raised by the kind-14 meal rate, goes into
// the wallet, the money notice and the earned-money record.
class MoneyEffect final : public ItemEffect {
public:
    void ApplyAt(int32_t id, const ItemEffectData& row, const engine::Vector3& position) override;

    // trunc(drawn x percent / 100), then + the nearest integer (halves to even) of that x mealRate,
    // in single precision.
    static int32_t Gain(int32_t drawn, int32_t percent, float mealRate);
};

// The key item notices carry: field 7 of the item's ItemData row, 0 without a row.
int32_t ItemNoticeKey(int32_t itemId);

}  // namespace orvane
