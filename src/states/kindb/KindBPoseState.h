#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 57: the held pose (in no table). Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBPoseState : public KindBStateOf<57> {};

}  // namespace orvane
