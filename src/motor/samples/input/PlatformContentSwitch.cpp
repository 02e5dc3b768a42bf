#include "motor/samples/input/PlatformContentSwitch.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void PlatformContentSwitch::OnEnable() { Switch(group_ != kHiddenGroup); }

void PlatformContentSwitch::Start() { Switch(group_ != kHiddenGroup); }

// Missing objects are skipped; a missing behaviour is a null access that stops the switch there.
void PlatformContentSwitch::Switch(bool on) {
    for (const engine::Ref<engine::GameObject>& go : objects_)
        if (go) go->SetActive(on);
    if (includeChildren_) {
        engine::Transform& self = *transformPtr();
        for (int i = 0; i < self.childCount(); ++i) self.GetChild(i)->gameObject()->SetActive(on);
    }
    for (const engine::Ref<engine::MonoBehaviour>& behaviour : behaviours_) behaviour->set_enabled(on);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PlatformContentSwitch, PlatformContentSwitch)
