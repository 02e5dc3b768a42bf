#pragma once
// The handlers of the food effect kinds (1 to 14) the food registry holds. Food notices are
// (row kind, an amount, the food id) on GameState::ItemEffectEvents. "The player" is the body the
// player object holds, "the active body" the status registry's, "the status set" the soul's
// (GlobalGameState::StatusSetup()); a handler whose values are missing does nothing.

#include "gameplay/ItemEffect.h"

#include <cstdint>

namespace orvane {

// Kind 1: heals the player by field 4; with a dish rate, by rate percent of the active body's life
// maximum. Nothing while the player's life is full.
class FoodRecoveryEffect final : public ItemEffect {
public:
    void Apply(int32_t id, const ItemEffectData& row) override;
    void ApplyWithRate(int32_t id, const ItemEffectData& row, int32_t rate) override;
};

// Kind 2: heals the player by field 4 percent of the active body's life maximum; with a dish rate
// as kind 1.
class FoodPercentRecoveryEffect final : public ItemEffect {
public:
    void Apply(int32_t id, const ItemEffectData& row) override;
    void ApplyWithRate(int32_t id, const ItemEffectData& row, int32_t rate) override;
};

// Kind 3: adds field 4 to the player's fifth value (its body gauge); with a dish rate, rate percent
// of the active body's maximum to the active body's. Nothing while the player's value is full.
class FoodValue5Effect final : public ItemEffect {
public:
    void Apply(int32_t id, const ItemEffectData& row) override;
    void ApplyWithRate(int32_t id, const ItemEffectData& row, int32_t rate) override;
};

// Kinds 4 to 7: announces the gain of one parameter of the status set (4 life, 5 stamina, 6
// strength, 7 trunk), scaled by the active body's two corrections of it. The gain itself comes from
// the meal modifiers. Keeps its highest dish rate; a dish rate not above it announces nothing.
class MealParameterEffect final : public ItemEffect {
public:
    explicit MealParameterEffect(int32_t kind) : kind_(kind) {}

    void Apply(int32_t id, const ItemEffectData& row) override;
    void ApplyWithRate(int32_t id, const ItemEffectData& row, int32_t rate) override;

    int32_t Kind() const { return kind_; }
    int32_t HighestRate() const { return highestRate_; }

private:
    // R((A + B) x 0.01 x the status set's value), false without the values.
    bool Scaled(int32_t& result) const;

    int32_t kind_;
    int32_t highestRate_ = 0;
};

// Kinds 8 to 14: announces a meal rate (field 4, or the dish rate) that beats the kind's slot in the
// meal modifiers; kinds 12 to 14 recompute the modifiers first. Keeps its highest dish rate.
class MealRateEffect final : public ItemEffect {
public:
    explicit MealRateEffect(int32_t kind) : kind_(kind) {}

    void Apply(int32_t id, const ItemEffectData& row) override;
    void ApplyWithRate(int32_t id, const ItemEffectData& row, int32_t rate) override;

    int32_t Kind() const { return kind_; }
    int32_t HighestRate() const { return highestRate_; }

private:
    int32_t kind_;
    int32_t highestRate_ = 0;
};

}  // namespace orvane
