#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// The game state's text-table keys that mark a tutorial as read: a fixed prefix and the tutorial id.
struct TutorialFlagKeys {
    static constexpr std::string_view Prefix = "TutorialSeen_";

    static std::string Build(std::int32_t tutorialId) { return std::string(Prefix) + std::to_string(tutorialId); }
    static bool IsFlagKey(std::string_view key) { return key.starts_with(Prefix); }
};

}  // namespace orvane
