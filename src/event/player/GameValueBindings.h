#pragma once

#include "event/ScriptValueBindings.h"

namespace orvane {

// Binds the named game values scripts read and write (ScriptValueKey) to the game state and the
// wallet of the scene's item service. Money reads 0 and ignores writes without an item service.
void BindGameValues(ScriptValueBindings& bindings);

}  // namespace orvane
