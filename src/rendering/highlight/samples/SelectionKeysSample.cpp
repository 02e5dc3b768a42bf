/*
 * Start looks the manager up once, and Update then hands it the target for each key pressed. The
 * tests are independent and run as select, toggle, unselect, so keys pressed in the same frame act
 * in that order.
 */
#include "rendering/highlight/samples/SelectionKeysSample.h"

#include "rendering/highlight/HighlightManager.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace orvane {

void SelectionKeysSample::Start() { manager = engine::Object::FindObjectOfType<HighlightManager>(); }

void SelectionKeysSample::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) manager->Select(target);
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2)) manager->ToggleSelection(target);
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha3)) manager->Unselect(target);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SelectionKeysSample, SelectionKeysSample)
