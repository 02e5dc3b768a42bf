#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace orvane {

// Removes its own object once the player controller's take-over target is gone: each frame it reads
// the target of the scene's player controller (none without a controller) and destroys its object
// when that value has changed to none.
class PlayerWatch : public engine::MonoBehaviour {
protected:
    void Start() override;
    void Update() override;

private:
    static engine::Ref<engine::Transform> Observed();
    engine::Ref<engine::Transform> last_;
};

}  // namespace orvane
