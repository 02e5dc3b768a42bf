#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <string>

namespace orvane {

class CharacterBase;

// The on-screen name panel of one battle unit: joins the HUD's unit panels when it starts and
// leaves them once its unit is below 1 HP.
class UnitNamePanel : public engine::MonoBehaviour {
public:
    engine::Ref<CharacterBase> Unit;
    engine::Ref<ui::TMP_Text> nameText;

    // Keeps the unit and shows its localized name.
    void Bind(const engine::Ref<CharacterBase>& unit);
    void Refresh();

    // The localized name of the unit's name key through the HUD's window loader.
    static std::string LocalizedName(const engine::Ref<CharacterBase>& unit);

    static void DescribeFields(engine::Fields<UnitNamePanel>& f) { f("nameText", &UnitNamePanel::nameText); }

protected:
    void Start() override;
    void Update() override { Refresh(); }
};

// A label beside a unit panel that shows the bound unit's localized name.
class UnitNameLabel : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> label;

    void Bind(const engine::Ref<CharacterBase>& unit);

    static void DescribeFields(engine::Fields<UnitNameLabel>& f) { f("label", &UnitNameLabel::label); }
};

}  // namespace orvane
