#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 58.
class KindASwitchWaitPoseState : public KindAStateOf<58> {};

}  // namespace orvane
