#pragma once

#include "flow/battle/states/BattleEndState.h"
