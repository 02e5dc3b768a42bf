/*
 * Counts activations down and, when one qualifies, resolves the target to a game object or
 * behaviour and runs the chosen action on it. A direct call of Activate uses up the count just as
 * a trigger entry does.
 */
#include "motor/samples/utilities/TriggerActivator.h"

#include "engine/animation/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void TriggerActivator::OnTriggerEnter(engine::Collider* /*other*/) { Activate(); }

void TriggerActivator::Activate() {
    // The value before the decrement is tested: a count of 3 reads 3, 2, 1 and acts on the third
    // entry. With Repeat the count still goes down but no longer decides.
    const int32_t before = TriggerCount--;
    if (before != 1 && !Repeat) return;
    engine::Object* target = Target ? Target.get() : gameObjectPtr();
    auto* behaviour = dynamic_cast<engine::Behaviour*>(target);
    engine::GameObject* object = dynamic_cast<engine::GameObject*>(target);
    // A component stands for the object that owns it, so a behaviour target also works with the
    // actions on objects.
    if (auto* component = dynamic_cast<engine::Component*>(target)) object = component->gameObjectPtr();
    switch (Action) {
        case TriggerAction::SendTriggerMessage:
            engine::Ref<engine::GameObject>(object)->BroadcastMessage(kTriggerMessage);
            break;
        case TriggerAction::ReplaceObject:
            // Without a source prefab the old object stays.
            if (Source && object) {
                // The pose is read through the old object, so the new one is created before the
                // old is destroyed.
                const engine::Transform& at = *object->transformPtr();
                engine::Object::Instantiate(Source, at.position(), at.rotation());
                engine::Object::Destroy(object);
            }
            break;
        case TriggerAction::ActivateObject:
            engine::Ref<engine::GameObject>(object)->SetActive(true);
            break;
        case TriggerAction::EnableBehaviour:
            // A game object as target, including the default one, leaves this null and the action
            // does nothing.
            if (behaviour) behaviour->set_enabled(true);
            break;
        case TriggerAction::PlayAnimation:
            engine::Ref<engine::GameObject>(object)->GetComponent<engine::Animation>()->Play();
            break;
        case TriggerAction::DeactivateObject:
            engine::Ref<engine::GameObject>(object)->SetActive(false);
            break;
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TriggerActivator, TriggerActivator)
