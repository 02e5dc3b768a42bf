#pragma once

#include "states/kindb/ground/KindBAirborneState.h"

namespace orvane {

// Kind-B action state of id 12: airborne in the main table, the same behaviour as KindBAirborneState under the
// main table's transitions.
class KindBMainAirborneState : public KindBAirborneState {};

}  // namespace orvane
