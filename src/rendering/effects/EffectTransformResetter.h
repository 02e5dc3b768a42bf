#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace orvane {

// Records its object's pose when it wakes and puts it back each time the effect is enabled again.
class EffectTransformResetter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> cachedTransform;
    // World position and rotation, local scale.
    engine::Vector3 position = engine::Vector3(0, 0, 0);
    engine::Quaternion rotation = engine::Quaternion::identity();
    engine::Vector3 scale = engine::Vector3(1, 1, 1);
    bool recorded = false;

    // The first run records, every later one restores.
    void ResetTransform();

protected:
    void Awake() override { ResetTransform(); }
    void OnEnable() override { ResetTransform(); }
};

}  // namespace orvane
