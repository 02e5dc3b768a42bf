/*
 * Forwards each change of the HUD's label target to the label, together with the tracker's current
 * NameId.
 */
#include "ui/menu/markers/ValueLabelBinder.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ValueLabelBinder, ValueLabelBinder)

namespace orvane {

void ValueLabelBinder::Bind() {
    subscription_.Dispose();
    Tracker = HudTargetPart::Current();
    if (!Tracker) return;
    subscription_ = Tracker->LabelTarget.Subscribe(
        [this](const engine::Ref<engine::Component>& target) { OnLabelTarget(target); });
}

void ValueLabelBinder::OnLabelTarget(const engine::Ref<engine::Component>& target) {
    if (!Label || !Tracker) return;
    // NameId is read only when LabelTarget fires, so it must be set before the target for the
    // right text to appear.
    Label->SetTarget(Tracker->NameId, target ? target->transform() : engine::Ref<engine::Transform>());
}

}  // namespace orvane
