#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 51: getting up after a knockdown.
class KindCGetUpState : public KindCStateOf<51> {};

}  // namespace orvane
