#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 20: the main table's leap attack out of the sprint.
class KindCSprintLeapAttackState : public KindCStateOf<20> {};

}  // namespace orvane
