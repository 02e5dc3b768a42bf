#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 67.
class KindAStaggerState : public KindAStateOf<67> {};

}  // namespace orvane
