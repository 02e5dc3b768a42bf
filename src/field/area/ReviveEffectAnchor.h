#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Marks where the player's revive effect starts from: the effect prefab shown above the character
// and the transform its flash travels to.
class ReviveEffectAnchor : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> EffectPrefab;
    engine::Ref<engine::Transform> Target;

    static void DescribeFields(engine::Fields<ReviveEffectAnchor>& f) {
        f("EffectPrefab", &ReviveEffectAnchor::EffectPrefab)("Target", &ReviveEffectAnchor::Target);
    }
};

}  // namespace orvane
