/*
 * Splits the units of the current battle by their body tag: units of the accepted kind share a
 * single header, and the others get a name panel each. Rebuild runs the whole path, refilling both
 * groups from the battle and then making panels from one and the header from the other. It
 * replaces the header but only adds name panels, so ClearPanels comes first when the old ones are
 * to go. Callers in the battle flow reach the object through the hub, where Awake registers it.
 */
#include "ui/menu/panels/BattleUnitPanelList.h"

#include "character/status/StatusSetup.h"
#include "flow/battle/BattleContext.h"
#include "flow/battle/BattleUnitKinds.h"
#include "flow/battle/BattleUnitPanels.h"
#include "flow/battle/BattleUnits.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/tables/TagNameMatcher.h"
#include "presentation/hud/QuestTrackerHud.h"
#include "ui/hud/battle/CaptionPanel.h"
#include "ui/hud/battle/UnitGauge.h"
#include "ui/hud/widgets/UnitNamePanel.h"
#include "ui/hud/windows/UiWindowLoader.h"

#include "engine/core/TypeRegistry.h"
#include "localization/StringTable.h"

#include <algorithm>
#include <span>

namespace orvane {

void BattleUnitPanelList::Awake() {
    Battle = GlobalGameState::Battle();
    GlobalGameState::SetUnitPanels(engine::Ref<BattleUnitPanelList>(this));
}

bool BattleUnitPanelList::IsAcceptedKind(const engine::Ref<CharacterBase>& unit) {
    // Whatever is missing on the way to the tag (components, a StatusSetup, its calculator, the
    // tag itself) makes the answer false, so such a unit is treated as an ordinary one and gets a
    // name panel.
    if (!unit || !unit->Components) return false;
    const auto* extended = dynamic_cast<const StatusSetup*>(unit->Components->Component.get());
    if (!extended || !extended->Calculator) return false;
    const BodyTag& tag = extended->Calculator->TagRow();
    if (!tag) return false;
    const auto& name = BattleUnitKinds::TagName();
    return TagNameMatcher::CompareNameBytes(tag, std::span<const std::uint8_t>(name.data(), name.size()));
}

engine::Transform* BattleUnitPanelList::Parent() { return PanelParent ? PanelParent.get() : transform().get(); }

void BattleUnitPanelList::AddPanel(engine::Ref<engine::MonoBehaviour> panel) {
    // The list holds a panel once. AddUnitPanel lists a new panel right away, so a later call by
    // the panel itself changes nothing.
    if (!panel || std::find(Panels.begin(), Panels.end(), panel) != Panels.end()) return;
    Panels.push_back(std::move(panel));
}

void BattleUnitPanelList::RemovePanel(const engine::Ref<engine::MonoBehaviour>& panel) {
    const auto found = std::find(Panels.begin(), Panels.end(), panel);
    if (found == Panels.end()) return;
    Panels.erase(found);
    if (panel) engine::Object::Destroy(panel->gameObject());
}

const std::vector<engine::Ref<CharacterBase>>& BattleUnitPanelList::Rebuild() {
    // The hub may have had no battle yet when Awake ran, so it is asked again while the reference
    // is empty. A battle already held is kept.
    if (!Battle) Battle = GlobalGameState::Battle();
    // The groups come before the panels because CreateUnitPanels reads OtherGroup and
    // CreateHeaderPanels reads AcceptedGroup. The returned reference is to the member itself, so
    // its content changes with the next Rebuild.
    BuildOtherGroup();
    BuildAcceptedGroup();
    CreateUnitPanels();
    // A header left from the entry before would stay on screen beside the new one.
    DestroyHeader();
    CreateHeaderPanels();
    return AcceptedGroup;
}

void BattleUnitPanelList::BuildOtherGroup() {
    OtherGroup.clear();
    if (!Battle) return;
    // IsAcceptedKind is false for a null unit too, so null needs its own test here;
    // BuildAcceptedGroup can do without one.
    for (const auto& unit : Battle->GetUnits())
        if (unit && !IsAcceptedKind(unit)) OtherGroup.push_back(unit);
}

void BattleUnitPanelList::BuildAcceptedGroup() {
    AcceptedGroup.clear();
    if (!Battle) return;
    for (const auto& unit : Battle->GetUnits())
        if (IsAcceptedKind(unit)) AcceptedGroup.push_back(unit);
}

void BattleUnitPanelList::CreateUnitPanels() {
    // Walks a copy, so the loop stays valid even if OtherGroup changes while panels are being
    // made.
    for (const auto& unit : std::vector(OtherGroup)) AddUnitPanel(unit);
}

void BattleUnitPanelList::CreateHeaderPanels() {
    if (!HeaderPrefab) return;
    for (const auto& unit : AcceptedGroup) {
        // There is one header slot, so each pass removes the header of the pass before. With
        // accepted units A, B and C, the headers of A and B are destroyed again and the one for C
        // stays.
        DestroyHeader();
        const engine::Ref<engine::GameObject> header = engine::Object::Instantiate(HeaderPrefab, Parent());
        if (!header) continue;
        HeaderUnit = unit;
        // The caption may already have put itself in the slot through SetCaptionPanel while it was
        // instantiated; it is looked up only if the slot is still empty.
        if (!Header) Header = header->GetComponent<CaptionPanel>();
        if (Header) Header->SetText(UnitNamePanel::LocalizedName(unit));
    }
}

void BattleUnitPanelList::ClearPanels() {
    for (const auto& panel : Panels)
        if (panel) engine::Object::Destroy(panel->gameObject());
    // The header is not in this list and stays; DestroyHeader removes it.
    Panels.clear();
}

void BattleUnitPanelList::AddUnitPanel(const engine::Ref<CharacterBase>& unit) {
    // Recorded before the prefab is tested, so the unit is listed even if no panel can be made.
    PanelUnits.push_back(unit);
    if (!PanelPrefab) return;
    const engine::Ref<engine::GameObject> instance = engine::Object::Instantiate(PanelPrefab, Parent());
    if (!instance) return;
    if (const auto panel = instance->GetComponent<UnitNamePanel>()) {
        AddPanel(panel);
        panel->unit = unit;
        // The gauge is bound only for a unit that has a status; the name is set either way.
        if (panel->gaugeSlot && BattleUnits::Status(unit)) panel->gaugeSlot->Bind(unit);
        panel->Bind(unit);
        panel->SetName(unit);
    }
    // Looked up apart from the name panel, so a prefab without a UnitNamePanel still gets its
    // label bound.
    if (const auto label = instance->GetComponentInChildren<UnitNameLabel>(true)) label->Bind(unit);
}

void BattleUnitPanelList::DestroyAllPanels() {
    for (const auto& panel : Panels)
        if (panel) engine::Object::Destroy(panel->gameObject());
    Panels.clear();
}

void BattleUnitPanelList::DestroyHeader() {
    if (Header) engine::Object::Destroy(Header->gameObject());
    // The slot must be empty for the next header, since CreateHeaderPanels keeps a caption it
    // finds there.
    Header = {};
    HeaderUnit = {};
}

void BattleUnitPanelList::ShowMessageText(const localization::StringTableEntry& entry) {
    if (!Battle) Battle = GlobalGameState::Battle();
    // Made once and kept for later messages. Without a HUD loader or canvas it is instantiated
    // with a null parent.
    if (!MarkerInstance) {
        const engine::Ref<UiWindowLoader> loader = UiWindowLoader::OfHud();
        engine::Transform* parent = loader && loader->canvas ? loader->canvas->transform().get() : nullptr;
        MarkerInstance = UiWindowLoader::InstantiateNow(MarkerAddress, parent);
    }
    const auto tracker = Battle ? Battle->QuestTracker : engine::Ref<QuestTrackerHud>();
    if (!tracker) return;
    // Handed over on every message, so a tracker that appears after the marker was made still
    // receives it.
    if (MarkerInstance) tracker->TrackedMarker = MarkerInstance;
    tracker->ValueProperty.SetValue(std::make_shared<std::string>(entry.LocalizedValue()));
}

void BattleUnitPanelList::Close() {
    // Only empties the list; unlike DestroyAllPanels, it does not destroy the panel objects one by
    // one.
    Panels.clear();
    engine::Object::Destroy(gameObject());
}

namespace {

// The battle flow reaches the hub's unit panels through this.
[[maybe_unused]] const bool unitPanelsSet = [] {
    // The hub is read each time the source is called, not here: this runs during static
    // initialisation, before Awake can have registered a panel list.
    BattleUnitPanels::SetSource([] { return engine::Ref<IBattleUnitPanels>(GlobalGameState::UnitPanels()); });
    return true;
}();

}  // namespace

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleUnitPanelList, BattleUnitPanelList)
