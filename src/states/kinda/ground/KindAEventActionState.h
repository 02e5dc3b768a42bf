#pragma once

#include "states/kinda/ground/KindAOverrideClipState.h"

namespace orvane {

// Kind-A action state of id 5 of the per-kind table: the override clip as it stands.
class KindAEventActionState : public KindAOverrideClipState {};

}  // namespace orvane
