/*
 * Decides from the serialized flags whether the object is active, once on waking and again when
 * its fields change during play in the editor.
 */
#include "foundation/core/objects/PlatformActivation.h"

#include "foundation/core/objects/PlatformRules.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

bool PlatformActivation::ShouldBeActive() const {
    // Only in the editor with platform rules off does this flag decide; otherwise the editor
    // follows the platform switch like a player build.
    if (engine::Application::isEditor() && !UsePlatformRulesInEditor) return ActiveInEditor;
    switch (CurrentTargetPlatform()) {
        case TargetPlatform::Desktop:
            return ActiveOnDesktop;
        case TargetPlatform::XboxOne:
            return ActiveOnXboxOne;
        case TargetPlatform::Switch:
            return ActiveOnSwitch;
        case TargetPlatform::PS5:
            return ActiveOnPS5;
        case TargetPlatform::Other:
            break;
    }
    return false;
}

void PlatformActivation::Awake() { gameObjectPtr()->SetActive(ShouldBeActive()); }

void PlatformActivation::OnValidate() {
    // Outside play mode an edit leaves the object's active state alone.
    if (engine::Application::isEditor() && engine::Application::isPlaying()) gameObjectPtr()->SetActive(ShouldBeActive());
}

ENGINE_REGISTER_TYPE(PlatformActivation)

}  // namespace orvane
