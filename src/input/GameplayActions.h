#pragma once

#include "input/ActionMapActions.h"
#include "input/IGameplayActions.h"

namespace orvane {

// The gameplay map's 12 actions by position. GameplayActions::enabled() is the game's test for
// whether the player has control.
class GameplayActions : public ActionMapActions<IGameplayActions, 12> {
public:
  using ActionMapActions::ActionMapActions;

  inputsys::InputAction* Action01() const { return At(0); }  // move vector, read every frame
  inputsys::InputAction* Action02() const { return At(1); }  // hold (command 64; canceled clears the held flag)
  inputsys::InputAction* Action03() const { return At(2); }  // attack (command 17, or 63 with the modifier held and no move)
  inputsys::InputAction* Action04() const { return At(3); }  // strong attack (command 20, or 63 likewise)
  inputsys::InputAction* Action05() const { return At(4); }  // special (command 29)
  inputsys::InputAction* Action06() const { return At(5); }  // modifier, held
  inputsys::InputAction* Action07() const { return At(6); }  // dodge (command 13)
  inputsys::InputAction* Action08() const { return At(7); }  // jump (command 12)
  inputsys::InputAction* Action09() const { return At(8); }  // control switch
  inputsys::InputAction* Action10() const { return At(9); }  // field interaction
  inputsys::InputAction* Action11() const { return At(10); }  // menu (command 62; started opens the system menu)
  inputsys::InputAction* Action12() const { return At(11); }  // system menu (second variant)
};

}  // namespace orvane
