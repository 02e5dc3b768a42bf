/*
 * Ends the trigger streams and offers them as free functions on a component. Each function finds
 * or adds the trigger on the component's game object, then returns that trigger's stream. This
 * happens at the call, not at the subscription, so a null or destroyed component throws here.
 */
#include "rx/ObservableTriggers.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace rx {

// The three subjects end separately, so each needs its own call. A stopped subject ignores later
// values and completes a late subscriber at once.
void ObservableTriggerTrigger::OnDestroy() {
  enter_.OnCompleted();
  stay_.OnCompleted();
  exit_.OnCompleted();
}

void ObservableCollisionTrigger::OnDestroy() {
  enter_.OnCompleted();
  stay_.OnCompleted();
  exit_.OnCompleted();
}

Observable<Unit> UpdateAsObservable(const engine::Component* c) {
  return GetOrAddTrigger<ObservableUpdateTrigger>(c).UpdateAsObservable();
}
Observable<Unit> LateUpdateAsObservable(const engine::Component* c) {
  return GetOrAddTrigger<ObservableLateUpdateTrigger>(c).LateUpdateAsObservable();
}
// Enter, stay and exit share one trigger class, so asking for all three on an object adds a single
// component.
Observable<engine::Collider*> OnTriggerEnterAsObservable(const engine::Component* c) {
  return GetOrAddTrigger<ObservableTriggerTrigger>(c).OnTriggerEnterAsObservable();
}
Observable<engine::Collider*> OnTriggerStayAsObservable(const engine::Component* c) {
  return GetOrAddTrigger<ObservableTriggerTrigger>(c).OnTriggerStayAsObservable();
}
Observable<engine::Collider*> OnTriggerExitAsObservable(const engine::Component* c) {
  return GetOrAddTrigger<ObservableTriggerTrigger>(c).OnTriggerExitAsObservable();
}
Observable<const engine::Collision*> OnCollisionEnterAsObservable(const engine::Component* c) {
  return GetOrAddTrigger<ObservableCollisionTrigger>(c).OnCollisionEnterAsObservable();
}
Observable<const engine::Collision*> OnCollisionStayAsObservable(const engine::Component* c) {
  return GetOrAddTrigger<ObservableCollisionTrigger>(c).OnCollisionStayAsObservable();
}
Observable<const engine::Collision*> OnCollisionExitAsObservable(const engine::Component* c) {
  return GetOrAddTrigger<ObservableCollisionTrigger>(c).OnCollisionExitAsObservable();
}

}  // namespace rx

// These entries stand outside the rx namespace, so the type is written with its qualifier, while
// the second argument is the bare class name.
ENGINE_REGISTER_TYPE_NAMED(rx::ObservableUpdateTrigger, ObservableUpdateTrigger)
ENGINE_REGISTER_TYPE_NAMED(rx::ObservableLateUpdateTrigger, ObservableLateUpdateTrigger)
ENGINE_REGISTER_TYPE_NAMED(rx::ObservableTriggerTrigger, ObservableTriggerTrigger)
ENGINE_REGISTER_TYPE_NAMED(rx::ObservableCollisionTrigger, ObservableCollisionTrigger)
