#pragma once

#include "gameplay/IContextService.h"
#include "gameplay/ItemEffect.h"

#include "engine/core/MonoBehaviour.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace orvane {

// The scene's food effects: one handler per effect kind; registered in the hub when it wakes and
// left there (a later scene's registry replaces it).
class FoodEffectRegistry : public engine::MonoBehaviour, public IContextService {
public:
    static constexpr const char* MissingFoodLog = "FoodEffectRegistry: no food row {}";

    // Effect kind -> its handler. A row whose kind has no handler is skipped.
    std::unordered_map<int32_t, std::shared_ptr<ItemEffect>> Handlers;
    bool Busy = false;

    void Awake() override;
    bool IsApplyingDish() const override { return Busy; }
    // Hands each row of the food's effect group, in table order, to the handler of its kind; an
    // unknown food is logged as an error.
    void Eat(int32_t foodId) override;
};

}  // namespace orvane
