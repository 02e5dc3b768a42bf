#pragma once

#include "foundation/scripting/IEventService579.h"

#include <cstdint>
#include <optional>

namespace orvane {

class ItemEffectData;

// Gives, takes and compares items and money for event scripts, on the hub's item service and the
// item tables. An item whose effect row has kind 15 is money worth the row's Value per unit and is
// never stored in the inventory. Bad data is logged as an error and changes nothing.
class ItemGrantCommands : public IEventService579 {
public:
    static constexpr const char* TypeName = "ItemGrantCommands";
    static constexpr const char* CountBelowOneLog = "{0}: count {1} is below 1";
    static constexpr const char* ItemRowMissingLog = "{0}: no item row {1}";
    static constexpr const char* EffectRowMissingLog = "{0}: no effect row for item {1}";
    static constexpr const char* NoFoodRegistryLog = "{0}: no food-effect registry for food {1}";

    // Money is added (kept within the wallet's range), counted as earned and published with the
    // player's body position; any other item is added count times.
    void Give(int32_t itemId, int32_t count) override;
    // Money is spent only when the wallet covers it; any other item is removed count times.
    void Take(int32_t itemId, int32_t count) override;
    // held (wallet balance for money, else the inventory count) against value: mode 0 equal,
    // 1 at least, 2 at most; any other mode is false.
    bool CompareHeld(int32_t itemId, int32_t value, int32_t mode) override;
    // The hub's food-effect registry eats the food (a warning without one).
    void ApplyFoodEffect(int32_t foodId) override;
    // Into the first timed-effect list when the item's own effect rows hold one of kind 16.
    void AddTimedEffectFirst(int32_t itemId) override;
    void AddTimedEffectSecond(int32_t itemId) override;

private:
    // The item's effect row; logs and answers none when the item or its effect row is missing.
    static std::optional<ItemEffectData> EffectOf(int32_t itemId);
};

}  // namespace orvane
