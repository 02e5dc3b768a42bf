#include "ui/info/tutorial/TutorialTextKeys.h"

#include <fmt/format.h>

namespace orvane {

std::string TutorialTextKeys::BuildKey(std::int32_t tutorialId) {
    return fmt::format(fmt::runtime(TutorialFlagKeyFormat), TutorialFlagPrefix, tutorialId);
}

}  // namespace orvane
