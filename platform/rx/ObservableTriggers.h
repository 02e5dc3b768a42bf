/*
 * Passes engine messages on to streams: the message overrides push into subjects, and the getters
 * hand out those subjects' streams. GetOrAddTrigger ties a component to the trigger on its game
 * object. Components on the same object therefore share a trigger, and their subscribers hear the
 * same messages.
 */
#pragma once
// Streams of a component's own messages. Each comes from a small trigger component added to the
// component's game object on first use; the streams complete when that object is destroyed.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "rx/Subject.h"

namespace engine {
// Declarations are enough here, since the code below only passes pointers and references; a
// subscriber that reads the members needs the full types.
class Collider;
class Collision;
}  // namespace engine

namespace rx {

class ObservableUpdateTrigger final : public engine::MonoBehaviour {
 public:
  // The stream holds the subject's shared core, not this component, so it can outlive the trigger;
  // a subscription made after OnDestroy just completes.
  Observable<Unit> UpdateAsObservable() const { return update_.AsObservable(); }
  void Update() override { update_.OnNext(); }
  void OnDestroy() override { update_.OnCompleted(); }

 private:
  Subject<Unit> update_;
};

// Separate from the Update trigger, so an object observed for one of the two messages carries only
// that component.
class ObservableLateUpdateTrigger final : public engine::MonoBehaviour {
 public:
  Observable<Unit> LateUpdateAsObservable() const { return late_.AsObservable(); }
  void LateUpdate() override { late_.OnNext(); }
  void OnDestroy() override { late_.OnCompleted(); }

 private:
  Subject<Unit> late_;
};

// Trigger messages of the object's colliders (engine::Collider is the physics kit's).
class ObservableTriggerTrigger final : public engine::MonoBehaviour {
 public:
  Observable<engine::Collider*> OnTriggerEnterAsObservable() const { return enter_.AsObservable(); }
  Observable<engine::Collider*> OnTriggerStayAsObservable() const { return stay_.AsObservable(); }
  Observable<engine::Collider*> OnTriggerExitAsObservable() const { return exit_.AsObservable(); }
  void OnTriggerEnter(engine::Collider* other) override { enter_.OnNext(other); }
  void OnTriggerStay(engine::Collider* other) override { stay_.OnNext(other); }
  void OnTriggerExit(engine::Collider* other) override { exit_.OnNext(other); }
  void OnDestroy() override;

 private:
  // Independent subjects: disposing a subscription to one leaves those to the others running.
  Subject<engine::Collider*> enter_, stay_, exit_;
};

// Collision messages; the collision is valid only while its value is delivered.
class ObservableCollisionTrigger final : public engine::MonoBehaviour {
 public:
  Observable<const engine::Collision*> OnCollisionEnterAsObservable() const { return enter_.AsObservable(); }
  Observable<const engine::Collision*> OnCollisionStayAsObservable() const { return stay_.AsObservable(); }
  Observable<const engine::Collision*> OnCollisionExitAsObservable() const { return exit_.AsObservable(); }
  // Sends the address of the caller's object without a copy, so a handler that needs the data
  // later must copy it out before it returns.
  void OnCollisionEnter(const engine::Collision& c) override { enter_.OnNext(&c); }
  void OnCollisionStay(const engine::Collision& c) override { stay_.OnNext(&c); }
  void OnCollisionExit(const engine::Collision& c) override { exit_.OnNext(&c); }
  void OnDestroy() override;

 private:
  Subject<const engine::Collision*> enter_, stay_, exit_;
};

// The trigger component of the object (added when missing).
template <class Trigger>
Trigger& GetOrAddTrigger(const engine::Component* component) {
  // The null test must come first, as alive() is called on the pointer; both failures raise the
  // same exception, before the game object is asked for.
  if (!component || !component->alive()) throw engine::NullReferenceException();
  engine::GameObject* go = component->gameObjectPtr();
  if (!go) throw engine::NullReferenceException();
  // Looking before adding keeps repeated calls on one trigger: the first call attaches it, and the
  // second finds it and returns the same subjects.
  auto t = go->GetComponent<Trigger>();
  if (!t) t = go->AddComponent<Trigger>();
  return *t;
}

Observable<Unit> UpdateAsObservable(const engine::Component* component);
Observable<Unit> LateUpdateAsObservable(const engine::Component* component);
Observable<engine::Collider*> OnTriggerEnterAsObservable(const engine::Component* component);
Observable<engine::Collider*> OnTriggerStayAsObservable(const engine::Component* component);
Observable<engine::Collider*> OnTriggerExitAsObservable(const engine::Component* component);
Observable<const engine::Collision*> OnCollisionEnterAsObservable(const engine::Component* component);
Observable<const engine::Collision*> OnCollisionStayAsObservable(const engine::Component* component);
Observable<const engine::Collision*> OnCollisionExitAsObservable(const engine::Component* component);

}  // namespace rx
