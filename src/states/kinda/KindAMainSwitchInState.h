#pragma once

#include "states/kinda/KindASwitchInBase.h"

namespace orvane {

// Kind-A action state of id 60.
class KindAMainSwitchInState : public KindASwitchInBase {};

}  // namespace orvane
