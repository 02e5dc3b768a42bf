#pragma once

#include "states/kinda/switch/KindAPoseState.h"

namespace orvane {

// Kind-A intro of pose B (id 53, lead-in 115).
class KindAPoseIntroBState : public KindAPoseIntroStateOf<53, 115> {};

}  // namespace orvane
