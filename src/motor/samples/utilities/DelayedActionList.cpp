/*
 * Starts every entry's delay at wake, so the delays run side by side: entries of 2 and 5 seconds
 * act at 2 and 5, not at 2 and 7. Shows, hides and restarts wait in coroutines, while removal is
 * handed to the engine's delayed destroy.
 */
#include "motor/samples/utilities/DelayedActionList.h"

#include "motor/samples/utilities/SceneResetOnButton.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void DelayedActionList::Awake() {
    for (const DelayedActionEntry& entry : Actions.Entries) {
        switch (entry.Kind) {
            case DelayedActionKind::Show: StartCoroutine(SetActiveAfter(entry.Target, entry.Delay, true)); break;
            case DelayedActionKind::Hide: StartCoroutine(SetActiveAfter(entry.Target, entry.Delay, false)); break;
            case DelayedActionKind::Remove:
                // The later entries are still scheduled.
                if (entry.Target) engine::Object::Destroy(entry.Target.get(), entry.Delay);
                else engine::Debug::LogError(kMissingTargetText, this);
                break;
            case DelayedActionKind::RestartScene: StartCoroutine(RestartSceneAfter(entry.Delay)); break;
        }
    }
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle by the end of the wait.
engine::Coroutine DelayedActionList::SetActiveAfter(engine::Ref<engine::GameObject> target, float delay, bool active) {
    co_yield engine::WaitForSeconds(delay);
    target->SetActive(active);
}

engine::Coroutine DelayedActionList::RestartSceneAfter(float delay) {
    co_yield engine::WaitForSeconds(delay);
    SceneResetOnButton::ReloadFirstScene();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::DelayedActionList, DelayedActionList)
