/*
 * Turns a held navigation input into a glide of the scroll view. The navigation start stores the
 * vertical input and sets following, UpdateSelection then calls Scroll while following lasts, and
 * the cancel clears following but leaves input_ as it was.
 */
#include "ui/info/codex/ScrollViewCursor.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/serialization/Fields.h"
#include "ui/Slider.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ScrollViewCursor, ScrollViewCursor)

namespace orvane {

void ScrollViewCursor::BindInput() {
    MenuCursorBase::BindInput();
    if (ScrollView && ScrollView->verticalScrollbar()) ScrollView->verticalScrollbar()->set_value(1.0f);
}

void ScrollViewCursor::UpdateSelection() {
    if (Following()) Scroll();
}

void ScrollViewCursor::OnNavigateStarted(const CallbackContext& context) {
    Hold(context.ReadValue<engine::Vector2>().y);
}

void ScrollViewCursor::OnNavigateCanceled(const CallbackContext&) { Release(); }

void ScrollViewCursor::Hold(float input) {
    input_ = input;
    SetFollowing(true);
}

void ScrollViewCursor::Scroll() {
    if (!ScrollView) return;
    const engine::Vector2 position = ScrollView->normalizedPosition();
    // With the default Step and Rate, input 1 at y 0.5 aims at 0.6; a 0.02 s frame gives t 0.1, so
    // y becomes 0.51. The target is measured from the current position, so it stays ahead while
    // the input lasts.
    targetPosition_ = {position.x, position.y + Step * input_};
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * Rate);
    ScrollView->set_normalizedPosition(position + (targetPosition_ - position) * t);
}

void ScrollViewCursor::DescribeFields(engine::Fields<ScrollViewCursor>& f) {
    f.Base<MenuCursorBase>()("ScrollView", &ScrollViewCursor::ScrollView)("Rate", &ScrollViewCursor::Rate)(
        "Step", &ScrollViewCursor::Step);
}

}  // namespace orvane
