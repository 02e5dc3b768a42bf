#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"
#include "ui/Text.h"

#include <cstdint>

namespace orvane {

// A localized name on the HUD canvas that follows a character's anchor point.
class TargetNameLabel : public engine::MonoBehaviour {
public:
    // The string table of the names; the entry key is the name id in decimal.
    static constexpr const char* kNameTable = "CharacterNames";

    engine::Ref<ui::Text> NameText;
    engine::Ref<engine::Transform> TargetTransform;

    // Follows the target's character (a component of it): nothing without a target or when its
    // character has no anchor.
    void SetTarget(int32_t nameId, const engine::Ref<engine::Component>& target);
    // Puts the label over the target on the HUD manager's canvas; nothing while a piece is missing.
    void Follow();

    static void DescribeFields(engine::Fields<TargetNameLabel>& f) { f("NameText", &TargetNameLabel::NameText); }

protected:
    void Start() override;
};

}  // namespace orvane
