#pragma once

#include "presentation/widgets/ModePanelMode.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"

#include <vector>

namespace orvane {

// The event mode panel: up to three groups of scene objects shown by mode bits, and a fill gauge.
class ModePanel : public engine::MonoBehaviour {
public:
    // Shown for bit 2 while the value flag is true.
    std::vector<engine::Ref<engine::GameObject>> FirstGroup;
    engine::Ref<ui::Image> Gauge;
    // Shown for bit 1.
    std::vector<engine::Ref<engine::GameObject>> SecondGroup;
    // Shown for bit 4.
    std::vector<engine::Ref<engine::GameObject>> ThirdGroup;
    ModePanelMode Mode = ModePanelMode::All;

    void SetMode(ModePanelMode mode, bool value);
    void Reset() { SetMode(ModePanelMode::None, false); }
    // The gauge's fill amount; nothing without a gauge.
    void SetScrollValue(float value);
    void ClearGauge() { SetScrollValue(0.0f); }

    static void DescribeFields(engine::Fields<ModePanel>& f) {
        f("FirstGroup", &ModePanel::FirstGroup)("Gauge", &ModePanel::Gauge)("SecondGroup", &ModePanel::SecondGroup)(
            "ThirdGroup", &ModePanel::ThirdGroup);
    }
};

}  // namespace orvane
