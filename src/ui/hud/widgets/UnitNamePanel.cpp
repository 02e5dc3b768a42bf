/*
 * Puts a battle unit's localized name on screen and keeps it over the unit's head. Bind supplies
 * the unit and its anchor. From Start on, Tick runs with each update and either moves the follower
 * through UpdatePosition or takes the panel off the HUD's list. The smaller label class shares the
 * name lookup.
 */
#include "ui/hud/widgets/UnitNamePanel.h"

#include "flow/battle/BattleUnits.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/battle/UnitWidgetPlacement.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "ui/menu/panels/BattleUnitPanelList.h"

#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "rx/ObservableTriggers.h"

#include <limits>

ENGINE_REGISTER_TYPE_NAMED(orvane::UnitNamePanel, UnitNamePanel)
ENGINE_REGISTER_TYPE_NAMED(orvane::UnitNameLabel, UnitNameLabel)

namespace orvane {

// A null unit or a throwing name lookup gives an empty string. Without a HUD loader the
// untranslated key is returned, so some text still shows.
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

engine::Ref<engine::Transform> UnitNamePanel::OverheadAnchorOf(const engine::Ref<CharacterBase>& unit) {
    return unit && unit->Components ? unit->Components->OverheadAnchor : engine::Ref<engine::Transform>();
}

// Infinity lies away from every real screen point, so the first point found counts as moved and
// gets placed.
engine::Vector3 UnitNamePanel::Unplaced() {
    const float inf = std::numeric_limits<float>::infinity();
    return engine::Vector3(inf, inf, inf);
}

void UnitNamePanel::Awake() {
    if (const auto panels = GlobalGameState::UnitPanels()) panels->AddPanel(engine::Ref<UnitNamePanel>(this));
    UnitWidgetPlacement::SetupCanvas(canvas.get());
}

void UnitNamePanel::Start() {
    const engine::Ref<UnitNamePanel> self(this);
    rx::UpdateAsObservable(this)
        .Subscribe([self](const rx::Unit&) {
            if (self) self->Tick();
        })
        .AddTo(this);
}

void UnitNamePanel::SetName(const engine::Ref<CharacterBase>& target) {
    if (nameText) nameText->set_text(LocalizedName(target));
}

void UnitNamePanel::Bind(const engine::Ref<CharacterBase>& target) {
    if (!target) return;
    unit = target;
    SetName(target);
    anchor = OverheadAnchorOf(target);
    // Placed at once, without waiting for the next Tick.
    if (anchor) UpdatePosition();
}

void UnitNamePanel::UpdatePosition() {
    if (!anchor || !canvas || !follower) return;
    const std::optional<engine::Vector3> screen = UnitWidgetPlacement::ScreenPoint(anchor->position());
    if (!screen || UnitWidgetPlacement::Same(*screen, lastScreenPoint)) return;
    // Remembered only when Place reports success, so a failed placing is tried again on the next
    // Tick.
    if (UnitWidgetPlacement::Place(*follower, *canvas, *screen)) lastScreenPoint = *screen;
}

void UnitNamePanel::Tick() {
    if (!anchor) return;
    const std::shared_ptr<IIntRange> life = unit ? BattleUnits::Status(unit) : nullptr;
    // A value of 1 keeps the panel and 0 removes it; a unit without a status counts as alive.
    if (life && life->CurrentValue() < 1) {
        if (const auto panels = GlobalGameState::UnitPanels()) panels->RemovePanel(engine::Ref<UnitNamePanel>(this));
        return;
    }
    UpdatePosition();
    // Activated after the position update, so the follower does not appear at an old place first.
    if (follower) follower->SetActive(true);
}

// A null unit blanks the label, since the lookup then returns an empty string.
void UnitNameLabel::Bind(const engine::Ref<CharacterBase>& unit) {
    if (label) label->set_text(UnitNamePanel::LocalizedName(unit));
}

}  // namespace orvane
