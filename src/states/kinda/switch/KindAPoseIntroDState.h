#pragma once

#include "states/kinda/switch/KindAPoseState.h"

namespace orvane {

// Kind-A intro of pose D (id 56, lead-in 111).
class KindAPoseIntroDState : public KindAPoseIntroStateOf<56, 111> {};

}  // namespace orvane
