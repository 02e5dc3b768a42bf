#pragma once

#include "states/kindc/ground/KindCLandState.h"

namespace orvane {

// Kind-C action state of id 16 in the main table: KindCLandState under its own type.
class KindCMainLandState : public KindCLandState {};

}  // namespace orvane
