#pragma once

#include "engine/core/LayerMask.h"

#include <cstdint>

namespace orvane {

// The project's layers that the character framework uses: hitboxes and the characters' hit
// colliders, the ground footsteps look for, and the body layer of the special moves. Each is
// entered into the engine's layer table under its name on first use (the bundled content names
// them the same way).
class GameLayers {
public:
    static constexpr int GroundLayer = 8;
    static constexpr const char* GroundLayerName = "Ground";
    static constexpr int HitboxLayer = 9;
    static constexpr const char* HitboxLayerName = "Hitbox";
    // The layer the special moves and the specials put the character's body on while they run.
    static constexpr int SpecialMoveLayerIndex = 10;
    static constexpr const char* SpecialMoveLayer = "SpecialMove";

    static int Ground() { return Layer(GroundLayer, GroundLayerName); }
    static int Hitbox() { return Layer(HitboxLayer, HitboxLayerName); }
    static int SpecialMove() { return Layer(SpecialMoveLayerIndex, SpecialMoveLayer); }
    static int32_t Mask(int layer) { return static_cast<int32_t>(1u << layer); }

private:
    static int Layer(int index, const char* name) {
        const int layer = engine::LayerMask::NameToLayer(name);
        if (layer >= 0) return layer;
        engine::LayerMask::SetLayerName(index, name);
        return index;
    }
};

}  // namespace orvane
