#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 59.
class KindAUnlinkedPoseState : public KindAStateOf<59> {};

}  // namespace orvane
