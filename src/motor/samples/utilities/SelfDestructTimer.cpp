/*
 * Start schedules DestroyNow by name, which is why the header adds that method to the message
 * table.
 */
#include "motor/samples/utilities/SelfDestructTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace orvane {

void SelfDestructTimer::Start() { Invoke(kDestroyNowMethod, Delay); }

void SelfDestructTimer::DestroyNow() {
    // Detaching comes first, since destroying an object takes its children with it.
    if (DetachChildren) transformPtr()->DetachChildren();
    engine::Object::Destroy(gameObjectPtr());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SelfDestructTimer, SelfDestructTimer)
