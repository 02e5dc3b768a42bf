#pragma once
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "ui/Selectable.h"
#include "ui/UnityEvent.h"

namespace ui {

// A call that content wires to an event: a message (by method name, see engine::MessageTable) sent
// to one component when the event is raised.
struct PersistentCall {
  engine::Ref<engine::MonoBehaviour> target;
  std::string method;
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
