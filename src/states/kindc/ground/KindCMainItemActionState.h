#pragma once

#include "states/kindc/ground/KindCItemActionState.h"

namespace orvane {

// Kind-C action state of id 2 in the main table: KindCItemActionState under its own type.
class KindCMainItemActionState : public KindCItemActionState {};

}  // namespace orvane
