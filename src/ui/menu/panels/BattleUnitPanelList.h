#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace orvane {

class CharacterBase;

// The HUD's on-screen unit panels of a battle: the name panels alive and the header of the
// accepted-kind unit. Registers itself in the hub when it wakes.
class BattleUnitPanelList : public engine::MonoBehaviour {
public:
    // The name panels alive; each adds itself when it starts.
    std::vector<engine::Ref<engine::MonoBehaviour>> Panels;
    // The text holder that names the accepted-kind unit, or none.
    engine::Ref<engine::MonoBehaviour> Header;

    void Awake() override;
    void AddPanel(engine::Ref<engine::MonoBehaviour> panel) { Panels.push_back(std::move(panel)); }
    // The name panel prefab and the object panels are placed under.
    engine::Ref<engine::GameObject> PanelPrefab;
    engine::Ref<engine::Transform> PanelParent;
    // The units a name panel was made for, in order.
    std::vector<engine::Ref<CharacterBase>> PanelUnits;
    // One name panel for the unit: the prefab placed under the panel parent (it adds itself to
    // Panels when it starts); without a prefab only the unit is noted.
    void AddUnitPanel(const engine::Ref<CharacterBase>& unit);
    // Destroys every panel's object and clears the list.
    void DestroyAllPanels();
    // Destroys the header's object when there is one.
    void DestroyHeader();
};

}  // namespace orvane
