#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// The text keys of the tutorials.
class TutorialTextKeys {
public:
    // Key of a tutorial's seen flag in GameState::TextTableA: prefix, then the tutorial id.
    static constexpr std::string_view TutorialFlagKeyFormat = "{0}{1}";
    static constexpr std::string_view TutorialFlagPrefix = "TutorialSeen_";

    static std::string BuildKey(std::int32_t tutorialId);
};

}  // namespace orvane
