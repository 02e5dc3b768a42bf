/*
 * Polls the player controller's target and destroys the watching object on a change to none. A
 * missing directory, registry or controller also reads as none.
 */
#include "gameplay/PlayerWatch.h"

#include "foundation/scene/SceneDirectoryBase.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/character/PlayerControllerAccess.h"
#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

engine::Ref<engine::Transform> PlayerWatch::Observed() {
    const auto directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return {};
    const auto player = PlayerControllerAccess::Find(directory->Registry->TryGetObject(PlayerControllerAccess::ObjectName));
    return player ? PlayerControllerAccess::TargetBody(*player) : engine::Ref<engine::Transform>();
}

// Primes the comparison, so an object that starts without a target isn't removed for that alone.
void PlayerWatch::Start() { last_ = Observed(); }

void PlayerWatch::Update() {
    const auto current = Observed();
    if (current == last_) return;
    // Stored before the test, so a switch to another target just becomes the new reference value.
    last_ = current;
    if (!current) engine::Object::Destroy(gameObject().get());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PlayerWatch, PlayerWatch)
