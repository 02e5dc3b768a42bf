#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Canvas.h"
#include "ui/Graphic.h"

#include <string_view>

namespace orvane {

// Binds its canvas to the camera object of a fixed name (fitting that camera's viewport to 16:9)
// and shows one of two graphics when an object of one of two tags is reported to it.
class TaggedCameraCanvas : public engine::MonoBehaviour {
public:
    static constexpr std::string_view CameraObjectName = "EventCamera";
    static constexpr std::string_view TagA = "Player";
    static constexpr std::string_view TagB = "Companion";
    static constexpr float PlaneDistance = 40.0f;

    engine::Ref<engine::GameObject> objectA;
    engine::Ref<engine::GameObject> objectB;
    engine::Ref<ui::Canvas> canvas;
    // The graphics of objectA and objectB, taken at start.
    engine::Ref<ui::Graphic> componentA;
    engine::Ref<ui::Graphic> componentB;

    void Start() override;
    // Tag A shows componentA's object, tag B componentB's; nothing before start.
    void OnObjectReported(const engine::Ref<engine::GameObject>& object);

    static void DescribeFields(engine::Fields<TaggedCameraCanvas>& f) {
        f("objectA", &TaggedCameraCanvas::objectA)("objectB", &TaggedCameraCanvas::objectB)(
            "canvas", &TaggedCameraCanvas::canvas);
    }
};

}  // namespace orvane
