#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 2: the steerable state-22 skill action.
class ActionState22_16 : public KindASkillState<22, skillform::Steer22> {};

}  // namespace orvane
