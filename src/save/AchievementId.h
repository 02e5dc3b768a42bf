#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// The game's 57 achievements; the name of a value is its store identifier.
enum class AchievementId : std::int32_t {
  ACH_00, ACH_01, ACH_02, ACH_03, ACH_04, ACH_05, ACH_06, ACH_07, ACH_08, ACH_09,
  ACH_10, ACH_11, ACH_12, ACH_13, ACH_14, ACH_15, ACH_16, ACH_17, ACH_18, ACH_19,
  ACH_20, ACH_21, ACH_22, ACH_23, ACH_24, ACH_25, ACH_26, ACH_27, ACH_28, ACH_29,
  ACH_30, ACH_31, ACH_32, ACH_33, ACH_34, ACH_35, ACH_36, ACH_37, ACH_38, ACH_39,
  ACH_40, ACH_41, ACH_42, ACH_43, ACH_44, ACH_45, ACH_46, ACH_47, ACH_48, ACH_49,
  ACH_50, ACH_51, ACH_52, ACH_53, ACH_54, ACH_55, ACH_56,
};

inline constexpr std::int32_t AchievementCount = 57;

// The store identifier of a value ("ACH_07"); the decimal number for a value outside 0..56.
std::string AchievementName(AchievementId id);
inline std::string AchievementName(std::int32_t id) { return AchievementName(static_cast<AchievementId>(id)); }

}  // namespace orvane
