#pragma once
#include "ui/Selectable.h"
#include "ui/UnityEvent.h"

namespace ui {

// A selectable that raises onClick when clicked with the left button or submitted.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  using ButtonClickedEvent = UnityEvent<>;
  ButtonClickedEvent& onClick() { return onClick_; }
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  void Press();
  engine::Coroutine OnFinishSubmit();
  ButtonClickedEvent onClick_;
};

}  // namespace ui
