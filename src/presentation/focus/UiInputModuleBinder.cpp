/*
 * Hands the game's UI actions to the engine's input module. BindOnce retries from Update until the
 * module and the actions are both there, while Rebind answers later changes of the key-binding
 * text; both end in Assign.
 */
#include "presentation/focus/UiInputModuleBinder.h"

#include "boot/settings/SystemSettingsModel.h"
#include "input/InputHub.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputActionReference.h"
#include "inputsys/InputSystemUIInputModule.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::UiInputModuleBinder, UiInputModuleBinder)

namespace orvane {

void UiInputModuleBinder::DescribeFields(engine::Fields<UiInputModuleBinder>& f) {
    f("Module", &UiInputModuleBinder::Module);
}

void UiInputModuleBinder::Start() {
    const auto model = SystemSettingsModel::Instance();
    if (!model || !model->KeyBindingOverrides) return;
    model->KeyBindingOverrides->AsObservable()
        .Skip(1)
        .Where([](const std::string& text) { return !text.empty(); })
        .Subscribe([this](const std::string& text) { Rebind(text); })
        .AddTo(this);
}

void UiInputModuleBinder::BindOnce() {
    if (!Module || InputHub::Actions() == nullptr || bound_) return;
    Assign();
    bound_ = true;
}

// The text serves only as a signal; the bindings themselves are read from the actions.
void UiInputModuleBinder::Rebind(const std::string& /*bindings*/) {
    if (Module && InputHub::Actions() != nullptr) Assign();
}

// Checks nothing itself: callers must make sure that the module and the actions exist.
void UiInputModuleBinder::Assign() {
    IGameInputActions* actions = InputHub::Actions();
    Module->set_actionsAsset(actions->Asset());
    const UIActions ui = actions->UI();
    using inputsys::InputActionReference;
    Module->set_point(InputActionReference::Create(ui.Action04()));
    Module->set_leftClick(InputActionReference::Create(ui.Action05()));
    Module->set_middleClick(InputActionReference::Create(ui.Action07()));
    Module->set_rightClick(InputActionReference::Create(ui.Action08()));
    Module->set_scrollWheel(InputActionReference::Create(ui.Action06()));
    // MenuCursorBase listens to this same action for its navigation, so the two must stay matched.
    Module->set_move(InputActionReference::Create(ui.Action01()));
    Module->set_submit(InputActionReference::Create(ui.Action02()));
    Module->set_cancel(InputActionReference::Create(ui.Action03()));
}

}  // namespace orvane
