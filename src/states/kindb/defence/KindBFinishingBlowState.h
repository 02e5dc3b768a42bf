#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/FinishingBlowStateOf.h"

namespace orvane {

// Kind-B action state of id 68: the finishing blow out of the guard.
class KindBFinishingBlowState : public FinishingBlowStateOf<KindBStateOf<68>> {};

}  // namespace orvane
