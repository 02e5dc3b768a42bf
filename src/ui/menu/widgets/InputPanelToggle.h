#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Shows and hides its object on the panel-toggle action.
class InputPanelToggle : public engine::MonoBehaviour {
public:
    // The state ApplyVisible sets.
    bool Visible = true;

    void Toggle();
    void ApplyVisible();

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(engine::Fields<InputPanelToggle>& f) { f("Visible", &InputPanelToggle::Visible); }
};

}  // namespace orvane
