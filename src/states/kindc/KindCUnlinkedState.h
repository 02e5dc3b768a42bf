#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 59: unlinked from the partner during the switch.
class KindCUnlinkedState : public KindCStateOf<59> {};

}  // namespace orvane
