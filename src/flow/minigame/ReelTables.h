#pragma once

#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orvane {

// The dice rotations of the reel minigame: for each roll variant (0 to 5) and die, the local Euler
// angles (degrees) at which the die shows each face 1 to 6 when its roll animation ends.
class ReelTables {
public:
    using Rotations = std::vector<engine::Vector3>;
    // The keys of die 1, die 2 and die 3.
    static constexpr std::array<const char*, 3> DieNames{"Die1", "Die2", "Die3"};
    static constexpr int32_t VariantCount = 6;

    // Variant -> die name -> the six rotations, faces 1 to 6 in order. Filled on first use.
    static const std::map<int32_t, std::map<std::string, Rotations>>& FaceRotations();

    // The rotations of die 1, 2 and 3 showing the three faces in the variant. A variant outside 0..5
    // or a face outside 1..6 has no entry: std::out_of_range.
    std::vector<engine::Vector3> GetAngles(int32_t variant, int32_t face1, int32_t face2, int32_t face3) const;
};

}  // namespace orvane
