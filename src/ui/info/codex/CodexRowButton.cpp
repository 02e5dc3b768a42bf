/*
 * Fills a codex row and passes click handlers and neighbour links through to its button, testing
 * each widget first so that a row without a label or button still keeps its flag.
 */
#include "ui/info/codex/CodexRowButton.h"

#include "ui/menu/widgets/VerticalNavigation.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CodexRowButton, CodexRowButton)

namespace orvane {

void CodexRowButton::Setup(const std::string& label, bool flag) {
    if (Label) Label->set_text(label);
    Flag = flag;
}

// A neighbour that exists but has no Button gives a null selectable, the same as no neighbour at
// all.
void CodexRowButton::SetNavigation(const engine::Ref<CodexRowButton>& previous, const engine::Ref<CodexRowButton>& next) {
    if (!Button) return;
    SetExplicitVerticalNavigation(*Button, previous ? engine::Ref<ui::Selectable>(previous->Button) : nullptr,
                                  next ? engine::Ref<ui::Selectable>(next->Button) : nullptr);
}

// The id is what RemoveClickListener needs later to drop this one handler.
CodexRowButton::ListenerId CodexRowButton::AddClickListener(std::function<void()> action) {
    return Button ? Button->onClick().AddListener(std::move(action)) : 0;
}

void CodexRowButton::RemoveClickListener(ListenerId id) {
    if (Button) Button->onClick().RemoveListener(id);
}

void CodexRowButton::RemoveAllClickListeners() {
    if (Button) Button->onClick().RemoveAllListeners();
}

void CodexRowButton::DescribeFields(engine::Fields<CodexRowButton>& f) {
    f("Label", &CodexRowButton::Label)("Button", &CodexRowButton::Button)("Flag", &CodexRowButton::Flag);
}

}  // namespace orvane
