#pragma once

#include "input/ActionMapActions.h"
#include "input/IDebugActions.h"

namespace orvane {

// The debug map's one action; nothing enables the debug map.
class DebugActions : public ActionMapActions<IDebugActions, 1> {
public:
  using ActionMapActions::ActionMapActions;

  inputsys::InputAction* Action01() const { return At(0); }  // unused
};

}  // namespace orvane
