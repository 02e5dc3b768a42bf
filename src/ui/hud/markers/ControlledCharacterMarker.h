#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

namespace orvane {

class CharacterBase;

// Stands over the character the player acts through; its icon shows only while the character has
// a status that does not hide it.
class ControlledCharacterMarker : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<CharacterBase> character;

    // None is ignored; otherwise follows the character, placed and its icon updated at once.
    void SetTarget(const engine::Ref<CharacterBase>& target);
    void Place();
    void UpdateIcon();

    static void DescribeFields(engine::Fields<ControlledCharacterMarker>& f) {
        f("icon", &ControlledCharacterMarker::icon);
    }

protected:
    void Update() override;
};

}  // namespace orvane
