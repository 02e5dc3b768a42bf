/*
 * Raises a button's click event from pointer or submit input and binds calls stored in content to
 * that event. Awake turns each stored call into a listener that sends a message to its target.
 * Clicks and submits both go through Press, which ignores a button that is inactive or not
 * interactable; a submit also shows the pressed state for a moment.
 */
#include "ui/Button.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(ui::Button, Button)

namespace ui {

void PersistentCall::DescribeFields(engine::Fields<PersistentCall>& f) {
  using P = PersistentCall;
  f("target", &P::target)("method", &P::method)("objectArgument", &P::objectArgument)("intArgument", &P::intArgument)(
      "floatArgument", &P::floatArgument)("boolArgument", &P::boolArgument)("stringArgument", &P::stringArgument);
}

void PersistentCall::Send(const engine::Ref<engine::MonoBehaviour>& target, const std::string& method,
                          const std::any& arg, const std::string& sender) {
  // A null target is skipped silently; the error is logged only when a target exists and does not
  // accept the message.
  if (target && !target->ReceiveMessage(method, arg))
    engine::Debug::LogError(sender + ": " + target->name() + " has no message " + method, target.get());
}

std::any PersistentCall::Argument() const {
  if (objectArgument) return objectArgument;
  // The optional is tested for holding a value, not for the value itself, so 0 is still sent; the
  // same goes for a real 0 and for false.
  if (intArgument) return *intArgument;
  if (floatArgument) return *floatArgument;
  if (boolArgument) return *boolArgument;
  if (!stringArgument.empty()) return stringArgument;
  return {};
}

void Button::DescribeFields(engine::Fields<Button>& f) { f.Base<Selectable>()("onClick", &Button::calls_); }

void Button::Awake() {
  Selectable::Awake();
  for (const PersistentCall& call : calls_) {
    // Target, method and argument are copied into the listener, so it does not depend on the
    // stored call afterwards.
    onClick_.AddPersistentListener(
        [target = call.target, method = call.method, argument = call.Argument()] {
          PersistentCall::Send(target, method, argument, "Button");
        },
        call.method);
  }
}

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) {
  Press();
  // Checked again because a listener run by Press may have disabled the button, which should then
  // neither change its look nor start a coroutine.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(SelectionState::Pressed, false);
  StartCoroutine(OnFinishSubmit());
}

// Back to the current state once the pressed tint has faded in (unscaled time).
engine::Coroutine Button::OnFinishSubmit() {
  co_yield engine::WaitForSecondsRealtime(colors().fadeDuration);
  DoStateTransition(currentSelectionState(), false);
}

}  // namespace ui
