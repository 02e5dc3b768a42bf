#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine {
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

class CursorTargetHighlight;
class MenuCursorBase;

// A menu section that greys out while the battle refuses interaction: its entries take the locked
// colour and stop being selectable, and the cursor starts on the locked default item.
class BattleLockedMenuSection : public engine::MonoBehaviour {
public:
    static constexpr engine::Color LockedColour{100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1.0f};
    static constexpr const char* NoBattleWarning =
        "BattleLockedMenuSection: no battle context registered; the section is left as it is";

    std::vector<engine::Ref<CursorTargetHighlight>> Entries;
    engine::Ref<engine::GameObject> DefaultWhenFree;
    engine::Ref<engine::GameObject> DefaultWhenLocked;
    engine::Ref<MenuCursorBase> Cursor;

    // Without a registered battle context it warns and changes nothing.
    void Refresh();
    void SetColour(const engine::Color& colour);
    void SetInteractable(bool interactable);

    static void DescribeFields(engine::Fields<BattleLockedMenuSection>& f);
    // The menus reach `Refresh` by name.
    static void RegisterMessages(engine::MessageTable<BattleLockedMenuSection>& m);
};

}  // namespace orvane
