#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace orvane {

class SaveSlotListView;
class SaveSlotService;

// The save screen: once the game has booted, the slot list over the cached saves; a confirmed slot
// gets the running game, and its row shows the new save a frame after the write.
class SaveGameMenu : public engine::MonoBehaviour {
public:
    static constexpr int32_t SlotRows = 8;
    static constexpr std::string_view SaveFailedLog = "SaveGameMenu: slot {0} was not written";

    engine::Ref<SaveSlotListView> ListView;
    bool StandAlone = false;

    void Start() override;
    void RefreshRows();
    void ResetCursor();
    // The list's chosen callback: starts a save coroutine on this component.
    void StartSave(int32_t slotIndex);
    engine::Coroutine CreateSaveCoroutine(int32_t slotIndex);

    const std::shared_ptr<SaveSlotService>& Service() const { return service_; }

    static void DescribeFields(engine::Fields<SaveGameMenu>& f);

private:
    static engine::Coroutine StartRoutine(engine::Ref<SaveGameMenu> menu);
    static engine::Coroutine SaveRoutine(engine::Ref<SaveGameMenu> menu, int32_t slotIndex);
    void BuildList();

    std::shared_ptr<SaveSlotService> service_;
};

}  // namespace orvane
