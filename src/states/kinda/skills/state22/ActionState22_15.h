#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 4: the steerable state-22 skill action.
class ActionState22_15 : public KindASkillState<22, skillform::Steer22> {};

}  // namespace orvane
