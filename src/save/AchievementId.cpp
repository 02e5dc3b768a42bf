/*
 * Turns an achievement number into its text identifier, checking the range first so that an
 * invalid number still yields text.
 */
#include "save/AchievementId.h"

#include <fmt/format.h>

namespace orvane {

std::string AchievementName(AchievementId id) {
  const auto value = static_cast<std::int32_t>(id);
  if (value < 0 || value >= AchievementCount) return std::to_string(value);
  return fmt::format("ACH_{:02}", value);
}

}  // namespace orvane
