#pragma once

#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/Renderer.h"

#include <utility>

namespace orvane {

// Reads the renderer's property block, lets change edit it, and writes it back.
template <class TChange>
void ApplyPropertyBlock(engine::Renderer& renderer, TChange&& change) {
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    std::forward<TChange>(change)(block);
    renderer.SetPropertyBlock(block);
}

}  // namespace orvane
