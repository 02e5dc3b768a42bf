#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 20: the standard state-22 skill action.
class ActionState22_14 : public KindASkillState<22, skillform::Standard22> {};

}  // namespace orvane
