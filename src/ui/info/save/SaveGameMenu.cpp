/*
 * Shows the save slots once the game has booted and writes the running game to a confirmed slot.
 * Start waits in a coroutine, then builds the list or refreshes an existing one. A confirmed slot
 * starts a second coroutine that waits for the write and redraws that row from the service's
 * summary.
 */
#include "ui/info/save/SaveGameMenu.h"

#include "boot/BootComponent.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/info/save/SaveSlotListView.h"
#include "ui/info/save/SaveSlotService.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "sound/SoundManager.h"
#include "task/Task.h"

#include <fmt/format.h>

#include <exception>

ENGINE_REGISTER_TYPE_NAMED(orvane::SaveGameMenu, SaveGameMenu)

namespace orvane {

void SaveGameMenu::DescribeFields(engine::Fields<SaveGameMenu>& f) {
    f("ListView", &SaveGameMenu::ListView)("StandAlone", &SaveGameMenu::StandAlone);
}

namespace {

bool Booted() { return BootComponent::IsBooted(); }

}  // namespace

void SaveGameMenu::Start() { StartCoroutine(StartRoutine(engine::Ref<SaveGameMenu>(this))); }

engine::Coroutine SaveGameMenu::StartRoutine(engine::Ref<SaveGameMenu> menu) {
    while (!Booted()) co_yield nullptr;
    // The menu can be destroyed during the wait, so the static routine holds a reference and tests
    // it before use.
    if (!menu) co_return;
    if (menu->StandAlone)
        if (const engine::Ref<sound::SoundManager> manager = sound::SoundManager::Instance())
            SoundHelper::StopAllImmediate(manager);
    if (menu->service_) menu->RefreshRows();
    else menu->BuildList();
}

void SaveGameMenu::BuildList() {
    service_ = std::make_shared<SaveSlotService>();
    if (!ListView) return;
    engine::Ref<SaveGameMenu> self(this);
    // The list keeps this callback; the test of self covers a call that comes after the menu is
    // gone.
    ListView->Build(service_->GetSlotSummaries(), [self](int32_t slot) {
        if (self) self->StartSave(slot);
    }, StandAlone);
}

void SaveGameMenu::RefreshRows() {
    if (!ListView || !service_) return;
    for (int32_t i = 0; i < SlotRows; ++i) ListView->SetRow(i, service_->GetSlotSummary(i));
    ListView->ResetCursor();
}

void SaveGameMenu::ResetCursor() {
    if (ListView) ListView->ResetCursor();
}

void SaveGameMenu::StartSave(int32_t slotIndex) { StartCoroutine(CreateSaveCoroutine(slotIndex)); }

engine::Coroutine SaveGameMenu::CreateSaveCoroutine(int32_t slotIndex) {
    return SaveRoutine(engine::Ref<SaveGameMenu>(this), slotIndex);
}

engine::Coroutine SaveGameMenu::SaveRoutine(engine::Ref<SaveGameMenu> menu, int32_t slotIndex) {
    // The write begins before the first yield; the wait below holds its own copy of the task
    // handle.
    task::Task<bool> save = SaveSlotService::SaveSlotAsync(slotIndex);
    engine::WaitUntil written([save] { return save.IsCompleted(); });
    co_yield written;
    co_yield engine::WaitForEndOfFrame{};
    // A slot that was not written shows what the cache holds for it, not the save that failed.
    bool ok = false;
    // GetResult can throw the write's error. A throw leaves ok false, so it ends in the same log
    // as a plain false result: for slot 3, "SaveGameMenu: slot 3 was not written".
    try {
        ok = save.GetResult();
    } catch (const std::exception& error) {
        engine::Debug::LogException(error);
    }
    if (!ok) engine::Debug::LogError(fmt::format(fmt::runtime(SaveFailedLog), slotIndex));
    // Tested again because the menu may have gone while the save ran; the result has been logged
    // by then.
    if (!menu || !menu->ListView || !menu->service_) co_return;
    menu->ListView->SetRow(slotIndex, menu->service_->GetSlotSummary(slotIndex));
}

}  // namespace orvane
