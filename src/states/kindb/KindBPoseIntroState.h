#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 55: the intro of the held pose (in no table). Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBPoseIntroState : public KindBStateOf<55> {};

}  // namespace orvane
