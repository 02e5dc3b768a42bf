#pragma once

#include "states/kindb/ground/KindBItemActionState.h"

namespace orvane {

// Kind-B action state of id 2: the item action of the main table, the same behaviour as KindBItemActionState under the
// main table's transitions.
class KindBMainItemActionState : public KindBItemActionState {};

}  // namespace orvane
