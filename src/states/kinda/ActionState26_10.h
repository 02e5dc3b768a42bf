#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 26.
class ActionState26_10 : public KindAStateOf<26> {};

}  // namespace orvane
