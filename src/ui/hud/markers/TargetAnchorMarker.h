#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace orvane {

class CharacterBase;

// Stands exactly at the overhead anchor of the character whose script holder is in reach.
class TargetAnchorMarker : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> anchor;

    // None is ignored; otherwise follows the character's anchor, placed at once when it has one.
    void SetTarget(const engine::Ref<CharacterBase>& character);
    void Place();

protected:
    void Update() override;
};

}  // namespace orvane
