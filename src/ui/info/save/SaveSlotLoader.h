#pragma once

#include "ui/info/save/SaveSlotService.h"

#include "task/Task.h"

#include <cstdint>
#include <string_view>

namespace orvane {

// The slot service with the load: checks the chosen save, tears a running field down (in-game),
// frees the input and loads the slot after a short wait.
class SaveSlotLoader : public SaveSlotService {
public:
    // The notice for a save this version cannot load, in the system table.
    static constexpr std::string_view SystemTable = "System";
    static constexpr std::string_view NewerSaveKey = "SaveTooNew";
    static constexpr std::string_view NewerSaveButtonKey = "Ok";
    static constexpr int32_t LoadDelayMilliseconds = 300;
    static constexpr std::string_view LoadFailedLog = "SaveSlotLoader: slot {0} could not be loaded; back to the title";

    explicit SaveSlotLoader(bool standAlone) : standAlone_(standAlone) {}

    bool StandAlone() const { return standAlone_; }

    // Nothing for an empty slot or a save whose map row is missing (outside the special mode); the
    // notice for a save of a newer format. Otherwise starts the load without waiting for it.
    void LoadSlot(int32_t slotIndex);
    // Waits, clears the per-run registries, loads the selected slot and enters the game; a load that
    // fails or throws is logged and goes to the title instead. True when the game was entered.
    task::Task<bool> LoadAsync();

    // The running field's teardown, in order: battle windows, field triggers off, world resumed,
    // player and AI control locks cleared, HUD destroyed, body detached, pending flags discarded.
    static void TearDownField();
    static task::Task<bool> RunLoad(int32_t slotIndex);

private:
    bool standAlone_ = false;
};

}  // namespace orvane
