#pragma once

#include "input/ActionMapActions.h"
#include "input/IUIActions.h"

namespace orvane {

// The UI map's 14 actions by position; actions 1 to 8 feed the engine's UI input module.
class UIActions : public ActionMapActions<IUIActions, 14> {
public:
  using ActionMapActions::ActionMapActions;

  inputsys::InputAction* Action01() const { return At(0); }  // navigate (UI module: move)
  inputsys::InputAction* Action02() const { return At(1); }  // submit
  inputsys::InputAction* Action03() const { return At(2); }  // cancel
  inputsys::InputAction* Action04() const { return At(3); }  // point
  inputsys::InputAction* Action05() const { return At(4); }  // left click
  inputsys::InputAction* Action06() const { return At(5); }  // scroll wheel
  inputsys::InputAction* Action07() const { return At(6); }  // middle click
  inputsys::InputAction* Action08() const { return At(7); }  // right click
  inputsys::InputAction* Action09() const { return At(8); }  // page or tab switch
  inputsys::InputAction* Action10() const { return At(9); }  // list step
  inputsys::InputAction* Action11() const { return At(10); }  // panel toggle
  inputsys::InputAction* Action12() const { return At(11); }  // menu button inside menus
  inputsys::InputAction* Action13() const { return At(12); }  // secondary function
  inputsys::InputAction* Action14() const { return At(13); }  // message backlog
};

}  // namespace orvane
