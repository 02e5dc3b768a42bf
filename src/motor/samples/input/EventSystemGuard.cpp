/*
 * Looks for an event system and builds one with its input module if none is found.
 */
#include "motor/samples/input/EventSystemGuard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "ui/EventSystem.h"
#include "ui/StandaloneInputModule.h"

namespace orvane {

void EventSystemGuard::Awake() { EnsureEventSystem(true); }

void EventSystemGuard::EnsureEventSystem(bool forceModuleActive) {
    // Returning here keeps repeated calls from adding a second system, and leaves an existing
    // system's module settings untouched.
    if (engine::Object::FindObjectOfType<ui::EventSystem>()) return;
    const engine::Ref<engine::GameObject> go = engine::GameObject::Create(kEventSystemName);
    go->AddComponent<ui::EventSystem>();
    const engine::Ref<ui::StandaloneInputModule> module = go->AddComponent<ui::StandaloneInputModule>();
    // The flag is only ever switched on here; false keeps the module's default.
    if (forceModuleActive) module->set_forceModuleActive(true);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EventSystemGuard, EventSystemGuard)
