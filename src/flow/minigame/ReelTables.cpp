/*
 * Combines five shared rotation sets into six variants, each giving one set to each of the three
 * dice, and looks up one angle per die from them. A request passes from the variant to the die
 * name to the face, and a variant or face without an entry throws instead of yielding a wrong
 * pose.
 */
#include "flow/minigame/ReelTables.h"

#include <stdexcept>
#include <string>

namespace orvane {

namespace {

using engine::Vector3;
using Rotations = ReelTables::Rotations;

// The five ways the dice models are turned; faces 1 to 6 in order.
const Rotations& SetA() {
    static const Rotations r{{0, 0, 90}, {0, 0, 180}, {0, 90, 0}, {0, 270, 0}, {0, 0, 0}, {0, 0, 270}};
    return r;
}
const Rotations& SetB() {
    static const Rotations r{{0, 0, 0}, {0, 0, 90}, {90, 0, 0}, {270, 0, 0}, {0, 0, 270}, {0, 0, 180}};
    return r;
}
const Rotations& SetC() {
    static const Rotations r{{0, 0, 180}, {0, 0, 270}, {270, 0, 0}, {90, 0, 0}, {0, 0, 90}, {0, 0, 0}};
    return r;
}
const Rotations& SetD() {
    static const Rotations r{{0, 0, 270}, {0, 0, 0}, {0, 270, 0}, {0, 90, 0}, {0, 0, 180}, {0, 0, 90}};
    return r;
}
const Rotations& SetE() {
    static const Rotations r{{270, 0, 0}, {0, 90, 0}, {0, 0, 0}, {180, 0, 0}, {0, 270, 0}, {90, 0, 0}};
    return r;
}

// The sets are copied into the map, so a set used for several dice or variants is stored once for
// each use.
std::map<std::string, Rotations> Variant(const Rotations& die1, const Rotations& die2, const Rotations& die3) {
    return {{ReelTables::DieNames[0], die1}, {ReelTables::DieNames[1], die2}, {ReelTables::DieNames[2], die3}};
}

// The reference points into the static table and stays valid after the call; GetAngles copies it
// into its result.
const Vector3& Lookup(const std::map<std::string, Rotations>& dice, const char* die, int32_t face) {
    if (face < 1 || face > 6)
        throw std::out_of_range("ReelTables: no rotation for face " + std::to_string(face) + " of " + die);
    // Faces count from 1 and the vector from 0, so face 6 is element 5.
    return dice.at(die)[static_cast<size_t>(face - 1)];
}

}  // namespace

const std::map<int32_t, std::map<std::string, Rotations>>& ReelTables::FaceRotations() {
    static const std::map<int32_t, std::map<std::string, Rotations>> table{
        {0, Variant(SetA(), SetB(), SetB())}, {1, Variant(SetA(), SetC(), SetD())},
        {2, Variant(SetA(), SetE(), SetA())}, {3, Variant(SetD(), SetB(), SetD())},
        {4, Variant(SetE(), SetB(), SetD())}, {5, Variant(SetB(), SetC(), SetC())},
    };
    return table;
}

// For example, variant 1 with faces 3, 1, 6 uses sets A, C and D and gives (0, 90, 0), (0, 0, 180)
// and (0, 0, 90).
std::vector<engine::Vector3> ReelTables::GetAngles(int32_t variant, int32_t face1, int32_t face2, int32_t face3) const {
    const auto found = FaceRotations().find(variant);
    if (found == FaceRotations().end())
        throw std::out_of_range("ReelTables: no roll variant " + std::to_string(variant));
    const auto& dice = found->second;
    return {Lookup(dice, DieNames[0], face1), Lookup(dice, DieNames[1], face2), Lookup(dice, DieNames[2], face3)};
}

}  // namespace orvane
