#pragma once

#include "presentation/hud/TargetNameLabel.h"

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Points the target name label at the HUD's current target whenever it changes.
class TargetNameLabelBinder : public engine::MonoBehaviour {
public:
    engine::Ref<TargetNameLabel> Label;

    void OnTargetChanged(const engine::Ref<engine::Component>& value);

    static void DescribeFields(engine::Fields<TargetNameLabelBinder>& f) { f("Label", &TargetNameLabelBinder::Label); }

protected:
    void Start() override;
};

}  // namespace orvane
