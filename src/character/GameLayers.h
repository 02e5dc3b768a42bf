#pragma once

#include "engine/core/LayerMask.h"

#include <cstdint>

namespace orvane {

// The project's layers that the character framework uses: hitboxes and the characters' hit
// colliders, and the ground footsteps look for. Each is entered into the engine's layer table
// under its name on first use (the bundled content names them the same way).
class GameLayers {
public:
    static constexpr int GroundLayer = 8;
    static constexpr const char* GroundLayerName = "Ground";
    static constexpr int HitboxLayer = 9;
    static constexpr const char* HitboxLayerName = "Hitbox";

    static int Ground() { return Layer(GroundLayer, GroundLayerName); }
    static int Hitbox() { return Layer(HitboxLayer, HitboxLayerName); }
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
