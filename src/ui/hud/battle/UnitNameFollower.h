#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"
#include "ui/Canvas.h"
#include "ui/tmp/TMP_Text.h"

#include <limits>

namespace orvane {

class CharacterBase;

// The name label of a unit window: follows the unit's overhead anchor, and waits parked off screen
// while it has none.
class UnitNameFollower : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> anchor;
    engine::Ref<ui::Canvas> canvas;
    engine::Ref<ui::TMP_Text> nameText;
    engine::Ref<engine::GameObject> follower;
    // The anchor's offset from the main camera and its screen point when last placed.
    engine::Vector3 lastOffset = Unplaced();
    engine::Vector3 lastScreenPoint = Unplaced();

    // A unit: its name and anchor; none: no anchor, parked. Placed at once when there is an anchor.
    void SetUnit(const engine::Ref<CharacterBase>& unit);
    // Places the follower over the anchor when the camera or the anchor has moved.
    void Reposition();

    static engine::Vector3 Unplaced() {
        const float inf = std::numeric_limits<float>::infinity();
        return engine::Vector3(inf, inf, inf);
    }

    static void DescribeFields(engine::Fields<UnitNameFollower>& f) {
        f("anchor", &UnitNameFollower::anchor)("canvas", &UnitNameFollower::canvas)(
            "nameText", &UnitNameFollower::nameText)("follower", &UnitNameFollower::follower);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace orvane
