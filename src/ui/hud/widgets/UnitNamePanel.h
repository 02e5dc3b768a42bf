#pragma once

#include "ui/hud/battle/UnitGauge.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"
#include "ui/Canvas.h"
#include "ui/tmp/TMP_Text.h"

#include <string>

namespace orvane {

class CharacterBase;

// The on-screen name panel of one battle unit: joins the HUD's unit panels when it wakes, follows
// the unit's overhead anchor, and leaves the panels once its unit's value is below 1.
class UnitNamePanel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> anchor;
    engine::Ref<ui::TMP_Text> nameText;
    // The panel's gauge; the unit panel list binds it to the panel's unit.
    engine::Ref<UnitGauge> gaugeSlot;
    engine::Ref<ui::Canvas> canvas;
    // What is placed on screen.
    engine::Ref<engine::GameObject> follower;
    engine::Ref<CharacterBase> unit;
    // The anchor's screen point when last placed; infinite until then.
    engine::Vector3 lastScreenPoint = Unplaced();

    // The unit's localized name in nameText.
    void SetName(const engine::Ref<CharacterBase>& target);
    // Keeps the unit, shows its name, takes its overhead anchor and places the panel; a null unit is ignored.
    void Bind(const engine::Ref<CharacterBase>& target);
    // Places the follower over the anchor when its screen point has moved.
    void UpdatePosition();
    void Tick();

    // The localized name of the unit's name key through the HUD's window loader.
    static std::string LocalizedName(const engine::Ref<CharacterBase>& unit);
    // The transform above the unit's head, or none.
    static engine::Ref<engine::Transform> OverheadAnchorOf(const engine::Ref<CharacterBase>& unit);
    static engine::Vector3 Unplaced();

    static void DescribeFields(engine::Fields<UnitNamePanel>& f) {
        f("anchor", &UnitNamePanel::anchor)("nameText", &UnitNamePanel::nameText)("gaugeSlot", &UnitNamePanel::gaugeSlot)(
            "canvas", &UnitNamePanel::canvas)("follower", &UnitNamePanel::follower);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override { lastScreenPoint = Unplaced(); }
};

// A label beside a unit panel that shows the bound unit's localized name.
class UnitNameLabel : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> label;

    void Bind(const engine::Ref<CharacterBase>& unit);

    static void DescribeFields(engine::Fields<UnitNameLabel>& f) { f("label", &UnitNameLabel::label); }
};

}  // namespace orvane
