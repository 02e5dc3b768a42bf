#pragma once

#include "flow/battle/BattleUnitPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <string>
#include <vector>

namespace localization {
class StringTableEntry;
}

namespace orvane {

class BattleContext;
class CaptionPanel;
class CharacterBase;

// The HUD's on-screen unit panels of a battle: a name panel per ordinary unit, a header naming the
// unit of the accepted kinds (BattleUnitKinds), and the objective marker. Registers itself in the
// hub when it wakes.
class BattleUnitPanelList : public engine::MonoBehaviour, public IBattleUnitPanels {
public:
    static constexpr const char* MarkerAddress = "UI/Prefab/ObjectiveMarker";

    engine::Ref<engine::GameObject> PanelPrefab;
    engine::Ref<engine::GameObject> HeaderPrefab;
    engine::Ref<engine::Transform> PanelParent;
    engine::Ref<BattleContext> Battle;
    std::vector<engine::Ref<CharacterBase>> AcceptedGroup;
    std::vector<engine::Ref<CharacterBase>> OtherGroup;
    // The name panels alive; each adds itself when it starts.
    std::vector<engine::Ref<engine::MonoBehaviour>> Panels;
    // The caption that names the accepted-kind unit, or none; HeaderUnit is its unit. The caption
    // takes the slot itself when it wakes.
    engine::Ref<CaptionPanel> Header;
    engine::Ref<CharacterBase> HeaderUnit;
    engine::Ref<engine::GameObject> MarkerInstance;
    // The units a name panel was made for, in order.
    std::vector<engine::Ref<CharacterBase>> PanelUnits;

    void Awake() override;
    // Appends the panel once.
    void AddPanel(engine::Ref<engine::MonoBehaviour> panel);
    // Takes the panel out of the list and destroys its object; nothing for a panel not listed.
    void RemovePanel(const engine::Ref<engine::MonoBehaviour>& panel);
    // Re-reads the battle's units into both groups and makes their panels and headers; the old
    // header goes first. The accepted group.
    const std::vector<engine::Ref<CharacterBase>>& Rebuild() override;
    // Empties the panel list before a rebuild; panels of units that are still alive on screen are
    // destroyed rather than left behind.
    void ClearPanels() override;
    // One name panel for the unit under the panel parent.
    void AddUnitPanel(const engine::Ref<CharacterBase>& unit) override;
    void DestroyAllPanels();
    void DestroyHeader();
    void SetCaptionPanel(engine::Ref<CaptionPanel> caption) { Header = std::move(caption); }
    // The objective text of the battle's quest tracker; the marker made on first use.
    void ShowMessageText(const localization::StringTableEntry& entry) override;
    // Clears the panel list and destroys this object.
    void Close();

    // Whether the unit's body tag holds BattleUnitKinds::TagName.
    static bool IsAcceptedKind(const engine::Ref<CharacterBase>& unit);

    static void DescribeFields(engine::Fields<BattleUnitPanelList>& f) {
        f("PanelPrefab", &BattleUnitPanelList::PanelPrefab)("HeaderPrefab", &BattleUnitPanelList::HeaderPrefab)(
            "PanelParent", &BattleUnitPanelList::PanelParent);
    }

private:
    void BuildOtherGroup();
    void BuildAcceptedGroup();
    void CreateUnitPanels();
    void CreateHeaderPanels();
    engine::Transform* Parent();
};

}  // namespace orvane
