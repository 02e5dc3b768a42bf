#pragma once

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// Leaves a mark of the scene's decal spawner at its own position.
class DecalAt : public engine::MonoBehaviour {
public:
    // Nothing while the scene has no decal spawner.
    void Spawn();

    static void RegisterMessages(engine::MessageTable<DecalAt>& m);

protected:
    void Start() override { Spawn(); }
};

}  // namespace orvane
