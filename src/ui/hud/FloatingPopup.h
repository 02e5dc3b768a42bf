#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/RectTransform.h"

namespace orvane {

// A short popup shown above the player by the HUD's popup queue; its spawner places it and sets
// the area it is placed in before queueing it.
class FloatingPopup : public engine::MonoBehaviour {
public:
    // The HUD area in whose local space the popup is placed.
    engine::Ref<ui::RectTransform> canvasArea;

    static void DescribeFields(engine::Fields<FloatingPopup>& f) { f("canvasArea", &FloatingPopup::canvasArea); }
};

}  // namespace orvane
