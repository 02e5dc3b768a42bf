#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "ui/Selectable.h"
#include "ui/UnityEvent.h"

namespace ui {

// A call that content wires to an event: a message (by method name, see engine::MessageTable) sent
// to one component when the event is raised. A button's call may carry one fixed argument, the first
// it holds of: a component ("objectArgument"), a whole number ("intArgument", sent as int32_t), a real
// ("floatArgument"), a yes/no ("boolArgument") or a text ("stringArgument", when not empty); without
// any it sends none.
struct PersistentCall {
  engine::Ref<engine::MonoBehaviour> target;
  std::string method;
  engine::Ref<engine::MonoBehaviour> objectArgument;
  std::optional<int32_t> intArgument;
  std::optional<float> floatArgument;
  std::optional<bool> boolArgument;
  std::string stringArgument;
  // The fixed argument as the message receives it (empty without one).
  std::any Argument() const;
  // Sends the message with the argument; a target without that message logs an error naming the sender.
  static void Send(const engine::Ref<engine::MonoBehaviour>& target, const std::string& method, const std::any& arg,
                   const std::string& sender);
  static void DescribeFields(engine::Fields<PersistentCall>& f);
};

// A selectable that raises onClick when clicked with the left button or submitted. The calls of
// its "onClick" field become the event's persistent listeners when it wakes; a call whose target is
// gone does nothing, one the target has no message for logs an error.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  using ButtonClickedEvent = UnityEvent<>;
  ButtonClickedEvent& onClick() { return onClick_; }
  const std::vector<PersistentCall>& persistentCalls() const { return calls_; }
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void Awake() override;

  static void DescribeFields(engine::Fields<Button>& f);

 private:
  void Press();
  engine::Coroutine OnFinishSubmit();
  ButtonClickedEvent onClick_;
  std::vector<PersistentCall> calls_;
};

}  // namespace ui
