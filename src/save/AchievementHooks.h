#pragma once

#include <cstdint>

namespace orvane {

// What the achievements read from the services above them, set by those services when the library
// loads. Each hook left unset reads as false.
struct AchievementHooks {
    // The store client has started (creating its connection when there is none).
    using ClientReadyFn = bool();
    inline static constinit ClientReadyFn* ClientReady = nullptr;
    // The mode level counts for the count achievement (level 2 or higher).
    using LevelCountsFn = bool(std::int32_t level);
    inline static constinit LevelCountsFn* LevelCounts = nullptr;
    // The registered status of a body: false without a registry or a status; else its two use flags.
    using BodyStatusFn = bool(std::int64_t id, bool& hasBeenUsed, bool& extraFlag);
    inline static constinit BodyStatusFn* BodyStatus = nullptr;
};

}  // namespace orvane
