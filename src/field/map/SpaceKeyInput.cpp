/*
 * Copies whether the space key went down this frame into the flag on every update.
 */
#include "field/map/SpaceKeyInput.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace orvane {

void SpaceKeyInput::Update() { Pressed.SetValue(engine::Input::GetKeyDown(engine::KeyCode::Space)); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SpaceKeyInput, SpaceKeyInput)
