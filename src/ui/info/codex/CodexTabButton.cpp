/*
 * Labels a codex tab, ties its click to a callback carrying the tab's index, and links it
 * vertically to its neighbours, skipping a label or button that is absent.
 */
#include "ui/info/codex/CodexTabButton.h"

#include "ui/menu/widgets/IndexedCallbackClosure.h"
#include "ui/menu/widgets/VerticalNavigation.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CodexTabButton, CodexTabButton)

namespace orvane {

void CodexTabButton::Setup(const std::string& label, int32_t tabIndex, std::function<void(int32_t)> callback) {
    if (Label) Label->set_text(label);
    // No listener id is kept, so after a second Setup on the same tab one click runs both
    // callbacks.
    if (Button) Button->onClick().AddListener(IndexedCallbackClosure(std::move(callback), tabIndex));
}

void CodexTabButton::SetNavigation(const engine::Ref<CodexTabButton>& previous, const engine::Ref<CodexTabButton>& next) {
    if (!Button) return;
    SetExplicitVerticalNavigation(*Button, previous ? engine::Ref<ui::Selectable>(previous->Button) : nullptr,
                                  next ? engine::Ref<ui::Selectable>(next->Button) : nullptr);
}

void CodexTabButton::DescribeFields(engine::Fields<CodexTabButton>& f) {
    f("Label", &CodexTabButton::Label)("Decoration", &CodexTabButton::Decoration)("Button", &CodexTabButton::Button);
}

}  // namespace orvane
