#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/Renderer.h"
#include "rx/ReactiveProperty.h"

#include <functional>

namespace orvane {

// The one renderer the HUD marks, first come, first served: a Show while one is held is dropped,
// so whoever marked first must Hide before another renderer can be marked.
class SingleTargetModel {
public:
    rx::ReactiveProperty<engine::Ref<engine::Renderer>> Renderer;
    // Shows or hides the host's window (set by the host).
    std::function<void(bool)> SetWindowShown;

    void Show(const engine::Ref<engine::Renderer>& renderer);
    void Hide();
    void Dispose() { Renderer.Dispose(); }
};

}  // namespace orvane
