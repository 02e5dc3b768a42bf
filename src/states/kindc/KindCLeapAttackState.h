#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 17: the main table's leap attack.
class KindCLeapAttackState : public KindCStateOf<17> {};

}  // namespace orvane
