#pragma once

#include "states/kinda/ground/KindAState_ax43127.h"

namespace orvane {

// Kind-A turn of id 15 of the per-kind table: the turn as it stands.
class ActionState15_02 : public KindAState_ax43127 {};

}  // namespace orvane
