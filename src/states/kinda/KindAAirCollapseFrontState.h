#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 72.
class KindAAirCollapseFrontState : public KindAStateOf<72> {};

}  // namespace orvane
