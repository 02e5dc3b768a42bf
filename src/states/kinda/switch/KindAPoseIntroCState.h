#pragma once

#include "states/kinda/switch/KindAPoseState.h"

namespace orvane {

// Kind-A intro of pose C (id 55, lead-in 110).
class KindAPoseIntroCState : public KindAPoseIntroStateOf<55, 110> {};

}  // namespace orvane
