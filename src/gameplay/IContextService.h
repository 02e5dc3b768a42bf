#pragma once

#include <cstdint>

namespace orvane {

// What other code asks of the food effects (the registry at GlobalGameState::FoodEffects).
class IContextService {
public:
    virtual ~IContextService() = default;
    // True while a dish is being applied; screens choose their presentation by it.
    virtual bool IsApplyingDish() const = 0;
    // Eats the food of the id: its effect rows go to the handlers of their kinds.
    virtual void Eat(int32_t foodId) = 0;
    // Applies the last dish found once more, with the current dish's rate (the HUD's meal step).
    virtual void ApplyDish() = 0;
};

}  // namespace orvane
