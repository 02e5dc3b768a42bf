#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <memory>

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

class LoadSlotListView;
class MenuCloseListener;
class SaveSlotLoader;

// The load screen: the slot list over the cached saves, opened from the title (stand-alone) or from
// the system menu, where a chosen slot first closes the menu and tears the field down.
class LoadGameMenu : public engine::MonoBehaviour {
public:
    static constexpr int32_t SlotRows = 8;

    engine::Ref<LoadSlotListView> ListView;
    // The hosting system menu; may be empty.
    engine::Ref<MenuCloseListener> CloseListener;
    bool StandAlone = false;

    // Builds the list on the first opening and refreshes it later; stand-alone also opens it.
    void Open();
    void RefreshRows();
    void ResetCursor();
    void OnSlotChosen(int32_t slotIndex);

    const std::shared_ptr<SaveSlotLoader>& Loader() const { return loader_; }

    static void DescribeFields(engine::Fields<LoadGameMenu>& f);
    // "Open", for the hosting menu's tab.
    static void RegisterMessages(engine::MessageTable<LoadGameMenu>& m);

private:
    std::shared_ptr<SaveSlotLoader> loader_;
};

}  // namespace orvane
