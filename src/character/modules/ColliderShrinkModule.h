#pragma once

#include "character/modules/StateModule.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace orvane {

class CharacterBase;

// Shrinks the character's colliders by a factor while the state runs: the box collider of its
// parameter component and the capsule on the holder's object (radius, height and the centre's
// height); exit puts back what enter found.
class ColliderShrinkModule : public StateModule {
public:
    ColliderShrinkModule(engine::Ref<CharacterBase> character, engine::Ref<engine::Component> capsuleHolder,
                         float factor);

    void OnEnter() override;
    void OnExit() override;

private:
    engine::Ref<CharacterBase> character_;
    engine::Ref<engine::Component> capsuleHolder_;
    float factor_;
    float savedRadius_ = 0.0f;
    float savedHeight_ = 0.0f;
    engine::Vector3 savedCenter_;
    engine::Vector3 savedBoxSize_;
};

}  // namespace orvane
