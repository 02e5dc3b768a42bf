#pragma once

#include "states/kinda/ground/KindAState_a155.h"

namespace orvane {

// The slow move as the per-kind table names it (id 3): the slow move itself.
class ActionState3_01 : public KindAState_a155 {};

}  // namespace orvane
