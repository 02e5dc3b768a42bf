#pragma once

#include "states/kindc/ground/KindCAirborneState.h"

namespace orvane {

// Kind-C action state of id 12 in the main table: KindCAirborneState under its own type.
class KindCMainAirborneState : public KindCAirborneState {};

}  // namespace orvane
