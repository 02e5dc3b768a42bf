#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Keeps a camera's viewport at a 16:9 picture inside its display: pillar boxes on wider displays,
// letter boxes on narrower ones. The viewport it found is put back when it is disabled.
class CameraViewportFitter : public engine::MonoBehaviour {
public:
    static constexpr float TargetAspect = 16.0f / 9.0f;

    // Taken from the same object on wake when empty.
    engine::Ref<engine::Camera> targetCamera;
    // The camera's viewport when the fitter woke.
    engine::Rect baseRect{0.0f, 0.0f, 1.0f, 1.0f};
    float lastAspect = TargetAspect;

    // Adds a fitter to the component's object unless it has one; the object's fitter, none for a
    // missing component.
    static engine::Ref<CameraViewportFitter> AttachTo(const engine::Ref<engine::Component>& camera);

    // Fits the viewport when the display's aspect changed. A display that is missing or has no
    // area keeps the viewport as it is.
    void Refresh();
    // Sets the viewport for the aspect at once.
    void Apply(float aspect);
    // The viewport that shows 16:9 inside the base rectangle on a display of the aspect.
    static engine::Rect FitViewport(const engine::Rect& base, float aspect);

    static void DescribeFields(engine::Fields<CameraViewportFitter>& f) {
        f("targetCamera", &CameraViewportFitter::targetCamera);
    }

protected:
    void Awake() override;
    void Update() override { Refresh(); }
    void OnDisable() override;
};

}  // namespace orvane
