#pragma once

#include "ui/hud/parts/HudTargetPart.h"
#include "ui/menu/markers/ValueLabel.h"

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"

#include <memory>

namespace orvane {

// Points the value label at the HUD's label target, with the HUD's value, for as long as the binder
// lives.
class ValueLabelBinder : public engine::MonoBehaviour {
public:
    engine::Ref<ValueLabel> Label;
    std::shared_ptr<HudTargetPart::TargetState> Tracker;

    void Bind();
    // The label stands at the component's transform; none takes it away.
    void OnLabelTarget(const engine::Ref<engine::Component>& target);

    static void DescribeFields(engine::Fields<ValueLabelBinder>& f) { f("Label", &ValueLabelBinder::Label); }

protected:
    void Start() override { Bind(); }
    void OnDestroy() override { subscription_.Dispose(); }

private:
    rx::Disposable subscription_;
};

}  // namespace orvane
