#pragma once

#include "foundation/character/CharacterBase.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/serialization/Fields.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvane {

// Switches a set of colliders off while its character is in a state with id 77 and on otherwise,
// once every frame while the world runs (a paused world leaves them as they are). A character whose
// collider override (IsFrozen) is set keeps its colliders as they are.
class State77ColliderSwitch : public engine::MonoBehaviour {
public:
    static constexpr int32_t StateId = 77;

    // The colliders it switches; the object's own colliders when left empty.
    std::vector<engine::Ref<engine::Collider>> Colliders;
    // The character whose state decides.
    engine::Ref<CharacterBase> Character;

    void Awake() override;
    // Adds Refresh to the world pause controller's per-frame callbacks.
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    static void DescribeFields(engine::Fields<State77ColliderSwitch>& f) {
        f("Colliders", &State77ColliderSwitch::Colliders)("Character", &State77ColliderSwitch::Character);
    }

private:
    std::shared_ptr<const std::function<void()>> callback_;
};

}  // namespace orvane
