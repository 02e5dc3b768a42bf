#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/CombatStateOf.h"

#include <cstdint>

namespace orvane {

// A kind-B state of the combat and control-switch families (the shared reads of CombatStateOf).
template <int32_t Id>
using KindBCombatState = CombatStateOf<KindBStateOf<Id>>;

}  // namespace orvane
