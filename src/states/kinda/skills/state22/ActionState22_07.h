#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 15: the state-22 skill action with outline profile 3.
class ActionState22_07 : public KindASkillState<22, skillform::Profile22> {};

}  // namespace orvane
