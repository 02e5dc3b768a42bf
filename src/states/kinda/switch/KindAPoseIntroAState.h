#pragma once

#include "states/kinda/switch/KindAPoseState.h"

namespace orvane {

// Kind-A intro of pose A (id 52, lead-in 114).
class KindAPoseIntroAState : public KindAPoseIntroStateOf<52, 114> {};

}  // namespace orvane
