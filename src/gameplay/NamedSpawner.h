#pragma once

#include "gameplay/ActorRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <string>

namespace orvane {

class CharacterSpawner;

// Puts a character into a field scene: names the actor's root object after the actor and spawns the
// actor's model under the root's spawn parent through the scene's character spawner.
class NamedSpawner : public engine::MonoBehaviour {
public:
    // The name every spawned character model takes.
    static constexpr const char* SpawnedName = "Body";

    engine::Ref<ActorRoot> Root;
    // The tag of the latest Spawn.
    std::string Tag;

    // Renames the root's object to the actor name. A kind other than the player's spawns the
    // spawner table's prefab of the actor name at the position, turned by yaw degrees, under the
    // spawn parent, registered under the tag and renamed to SpawnedName (null when the table lacks
    // the name). The player's kind spawns the registry's player prefab there at yaw 0, registered
    // under the player's name (yaw and tag do not apply). A null access without the root or its
    // spawn parent.
    engine::Ref<engine::GameObject> Spawn(const std::string& kindName, const std::string& actorName,
                                          const engine::Vector3& position, int32_t yaw, CharacterSpawner& spawner,
                                          const std::string& tag);
    // Activates or deactivates this component's own object.
    void SetRootActive(bool active);

    static void DescribeFields(engine::Fields<NamedSpawner>& f) { f("Root", &NamedSpawner::Root); }
};

}  // namespace orvane
