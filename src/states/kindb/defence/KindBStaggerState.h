#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/StaggerStateOf.h"

namespace orvane {

// Kind-B action state of id 67: the stagger of an attacker whose blow was parried.
class KindBStaggerState : public StaggerStateOf<KindBStateOf<67>> {};

}  // namespace orvane
