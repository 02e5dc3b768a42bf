#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace orvane {

class CharacterComponent;
class MoverCore;
class CharacterParams;

// The components of one character that its states reach.
class CharacterComponentBundle {
public:
    engine::Ref<MoverCore> Motor;
    // The behaviour that animates the character's model; its transform is the model transform.
    engine::Ref<engine::Behaviour> ModelAnimator;
    // The transform the hit resolution measures directions from.
    engine::Ref<engine::Transform> ReferenceTransform;
    engine::Ref<CharacterComponent> Component;
    engine::Ref<CharacterParams> Params;
    // The point above the character that HUD markers and popups are anchored to.
    engine::Ref<engine::Transform> OverheadAnchor;
};

}  // namespace orvane
