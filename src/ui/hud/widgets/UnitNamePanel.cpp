#include "ui/hud/widgets/UnitNamePanel.h"

#include "flow/battle/BattleUnits.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "ui/menu/panels/BattleUnitPanelList.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::UnitNamePanel, UnitNamePanel)
ENGINE_REGISTER_TYPE_NAMED(orvane::UnitNameLabel, UnitNameLabel)

namespace orvane {

std::string UnitNamePanel::LocalizedName(const engine::Ref<CharacterBase>& unit) {
    if (!unit) return {};
    std::string key;
    try {
        key = BattleUnits::CharacterName(unit);
    } catch (const std::exception&) {
        return {};
    }
    const engine::Ref<UiWindowLoader> loader = UiWindowLoader::OfHud();
    return loader ? loader->GetLocalizedString(key) : key;
}

void UnitNamePanel::Start() {
    if (const auto panels = GlobalGameState::UnitPanels()) panels->AddPanel(engine::Ref<UnitNamePanel>(this));
}

void UnitNamePanel::Bind(const engine::Ref<CharacterBase>& unit) {
    Unit = unit;
    if (nameText) nameText->set_text(LocalizedName(unit));
}

void UnitNamePanel::Refresh() {
    if (!Unit) return;
    const auto life = BattleUnits::Status(Unit);
    if (!life || life->CurrentValue() >= 1) return;
    if (const auto panels = GlobalGameState::UnitPanels()) panels->RemovePanel(engine::Ref<UnitNamePanel>(this));
}

void UnitNameLabel::Bind(const engine::Ref<CharacterBase>& unit) {
    if (label) label->set_text(UnitNamePanel::LocalizedName(unit));
}

}  // namespace orvane
