#pragma once

#include "gameplay/IContextService.h"
#include "gameplay/ItemEffect.h"
#include "masterdata/tables/Combination.h"

#include "engine/core/MonoBehaviour.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace orvane {

// The scene's food effects: one handler per food effect kind (1 to 14), the dish found by the last
// meal, and the dish step of the HUD's meal sequence. Registered in the hub when it wakes and left
// there (a later scene's registry replaces it).
class FoodEffectRegistry : public engine::MonoBehaviour, public IContextService {
public:
    static constexpr const char* MissingFoodLog = "FoodEffectRegistry: no food row {}";

    // Effect kind -> its handler, filled on wake. A row whose kind has no handler is skipped.
    std::unordered_map<int32_t, std::shared_ptr<ItemEffect>> Handlers;
    // The dish the last meal found; the empty row until one is found.
    Combination LastCombination;
    bool Busy = false;

    void Awake() override;
    bool IsApplyingDish() const override { return Busy; }
    // Hands each row of the food's effect group (through the scene's effect tables), in order, to
    // the handler of its kind; then, with the active character's food entry: finds the dish the
    // food makes with the one eaten before, keeps the better one as the current dish, announces and
    // records it, records the food, recomputes the meal modifiers and counts the meal. Without an
    // entry only the rows apply. An unknown food is logged as an error.
    void Eat(int32_t foodId) override;
    // The rows of the last dish's two foods once more, with the current dish's rate, then the meal
    // modifiers recomputed; Busy while it runs. Nothing without a last dish or a current dish.
    void ApplyDish() override;

private:
    template <class Apply>
    void ForEachRow(int32_t foodId, Apply apply);
    // The play record's count of the food and the meal achievement check.
    void CountMeal(int32_t foodId);
};

}  // namespace orvane
