/*
 * Colours, switches and relabels the parts of a menu button. The highlight reaches Paint in two
 * ways: through a direct call of the parameterless OnSelect or OnDeselect, or, with
 * FollowSelection, through the button's own selection events and OnEnable. Missing references are
 * skipped, so a button may leave its label, graphics or behaviours unset.
 */
#include "presentation/focus/CursorTargetHighlight.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsGraphic.h"
#include "ui/Graphic.h"
#include "ui/tmp/TMP_Text.h"

namespace orvane {

void CursorTargetHighlight::OnSelect() { Paint(HighlightColor); }

void CursorTargetHighlight::OnDeselect() { Paint(NormalColor); }

void CursorTargetHighlight::Paint(const engine::Color& color) {
    for (const engine::Ref<ui::Graphic>& graphic : Graphics)
        if (graphic) graphic->set_color(color);
}

void CursorTargetHighlight::SetBehavioursEnabled(bool enabled) {
    for (const engine::Ref<engine::Behaviour>& behaviour : Behaviours)
        if (behaviour) behaviour->set_enabled(enabled);
}

bool CursorTargetHighlight::SetLabelColor(const engine::Color& color) {
    if (!Label) return false;
    Label->set_color(color);
    return true;
}

void CursorTargetHighlight::TweenLabelColor(const engine::Color& color, float seconds) {
    if (Label) tween::DOColor(Label.get(), color, seconds);
}

void CursorTargetHighlight::SetLabelText(const std::string& text) {
    if (Label) Label->set_text(text);
}

void CursorTargetHighlight::SetColor(const engine::Color& color) {
    const engine::Ref<ui::Graphic> graphic = targetGraphic();
    if (!graphic) return;
    // A colour tween still running on the graphic would write over the new colour at its next
    // step, so it has to end first.
    tween::DOTween::Kill(graphic.get());
    graphic->set_color(color);
}

void CursorTargetHighlight::FadeToColor(const engine::Color& color, float seconds) {
    const engine::Ref<ui::Graphic> graphic = targetGraphic();
    if (!graphic) return;
    // Two tweens would otherwise drive the same colour; the new one starts from whatever colour
    // the old one had reached.
    tween::DOTween::Kill(graphic.get());
    tween::DOColor(graphic.get(), color, seconds);
}

void CursorTargetHighlight::OnEnable() {
    ui::Button::OnEnable();
    if (!FollowSelection) return;
    // The graphics may still carry the colour from before the button was disabled, so it is set
    // anew from the present state. Selected and Highlighted both count as lit; other states get
    // the normal colour.
    const SelectionState state = currentSelectionState();
    if (state == SelectionState::Selected || state == SelectionState::Highlighted) OnSelect();
    else OnDeselect();
}

void CursorTargetHighlight::OnSelect(ui::BaseEventData& eventData) {
    ui::Button::OnSelect(eventData);
    if (FollowSelection) OnSelect();
}

void CursorTargetHighlight::OnDeselect(ui::BaseEventData& eventData) {
    if (FollowSelection) OnDeselect();
    ui::Button::OnDeselect(eventData);
}

void CursorTargetHighlight::DescribeFields(engine::Fields<CursorTargetHighlight>& f) {
    using C = CursorTargetHighlight;
    f.Base<ui::Button>()("Label", &C::Label)("Graphics", &C::Graphics)("NormalColor", &C::NormalColor)(
        "HighlightColor", &C::HighlightColor)("Behaviours", &C::Behaviours)("FollowSelection", &C::FollowSelection);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CursorTargetHighlight, CursorTargetHighlight)
