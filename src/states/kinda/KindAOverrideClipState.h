#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 5.
class KindAOverrideClipState : public KindAStateOf<5> {};

}  // namespace orvane
