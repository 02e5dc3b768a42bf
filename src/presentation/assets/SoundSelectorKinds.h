#pragma once

#include "masterdata/FoodData_generated.h"
#include "masterdata/KindWeapon_generated.h"

#include <cstdint>
#include <string>

namespace orvane {

// Selectors that choose a fixed sound of the catalog. Their member names appear in warnings only.

// The hit category of hit data (1 to 4).
enum class HitAssetCategory : int32_t { None = 0, Light = 1, Heavy = 2, Edge = 3, Blunt = 4 };
// The two-valued flag of hit resolution.
enum class SoundFlagKind : int32_t { Normal = 0, Critical = 1 };
// The surface of a character sound component; other values fall to the set's default sound.
enum class SoundSetKind : int32_t { Soil = 0, Grass = 1, Stone = 2, Wood = 3, Sand = 4, Water = 5, Metal = 6 };
// The size choice of a character sound component (0 to 4).
enum class SoundChoiceKind : int32_t { Small = 0, Medium = 1, Large = 2, Huge = 3, Tiny = 4 };

// The member name, or the number for a value without one.
std::string ToString(HitAssetCategory value);
std::string ToString(SoundFlagKind value);
std::string ToString(SoundSetKind value);
std::string ToString(SoundChoiceKind value);
std::string ToString(masterdata::AssetVariantKind value);
std::string ToString(masterdata::FoodKind value);

}  // namespace orvane
