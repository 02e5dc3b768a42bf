#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"
#include "ui/Graphic.h"

namespace orvane {

// Follows one renderer; white while the renderer is enabled, transparent while it is not (it never
// hides its object).
class RendererMarker : public engine::MonoBehaviour {
public:
    // Where the marker stands from the renderer's position.
    static constexpr engine::Vector3 PointOffset{0.25f, 0.6f, 0.0f};

    engine::Ref<engine::Renderer> target;
    engine::Ref<ui::Graphic> graphic;

    // None is ignored (the marker stays where it was); otherwise placed at once and followed.
    void SetTarget(const engine::Ref<engine::Renderer>& renderer);
    void Place(const engine::Renderer& renderer);
    void Tick();

    static void DescribeFields(engine::Fields<RendererMarker>& f) { f("graphic", &RendererMarker::graphic); }

protected:
    void Update() override { Tick(); }
};

}  // namespace orvane
