#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 19: the standard state-24 action (gauge cost C).
class ActionState24_05 : public KindASkillState<24, skillform::Standard24> {};

}  // namespace orvane
