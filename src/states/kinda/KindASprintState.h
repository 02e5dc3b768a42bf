#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 61.
class KindASprintState : public KindAStateOf<61> {};

}  // namespace orvane
