#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 17: the first attack of the combo. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBComboAttack1State : public KindBStateOf<17> {};

}  // namespace orvane
