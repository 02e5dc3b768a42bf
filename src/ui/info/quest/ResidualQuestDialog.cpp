/*
 * Runs the prompt and the two confirmations for starting or giving up a residual-thoughts quest.
 * Enabling the page sets the prompt and binds the input action; pressing it, or one of the two UI
 * messages, opens the modal dialog in its start or give-up form. Confirming closes dialog and menu
 * before the work begins, while cancelling only restores the page. Giving up changes the shared
 * game state in a fixed order: flags, then quest records, then the save and the map change.
 */
#include "ui/info/quest/ResidualQuestDialog.h"

#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "presentation/scene/IGameObjectList.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "input/ActionCallbacks.h"
#include "input/UIActions.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "presentation/events/EventScriptLauncher.h"
#include "presentation/localization/StringTableCache.h"
#include "ui/hud/HudRoot.h"
#include "presentation/widgets/RewardIconProvider.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "ui/menu/system/MenuCloseListener.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "localization/StringTable.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

void ResidualQuestDialog::OnEnable() {
    // Chosen once per showing; the dialog's variant is chosen at the press.
    const std::string_view key = GameState::IsQuestActive ? PromptActiveKey : PromptIdleKey;
    // The fallback stays on screen when the table or the entry is missing; the log then names the
    // key.
    std::string text(RewardIconProvider::MissingText);
    const auto table = StringTableCache::GetTable(std::string(PromptTable));
    if (const auto* entry = table ? table->GetEntry(std::string(key)) : nullptr) text = entry->GetLocalizedString();
    else
        engine::Debug::LogError(std::string(MissingPromptLog) + std::string(key));
    if (PromptText) PromptText->set_text(text);
    inputsys::InputAction* action = UiAction(&UIActions::Action13);
    // Removing before adding leaves one handler for this dialog however often the page is enabled.
    RemoveStarted(action, this);
    AddStarted<ResidualQuestDialog>(action, this, [](ResidualQuestDialog& dialog, const auto&) { dialog.OnConfirmPressed(); });
}

void ResidualQuestDialog::OnDisable() { RemoveStarted(UiAction(&UIActions::Action13), this); }

void ResidualQuestDialog::OnConfirmPressed() { OpenDialog(GameState::IsQuestActive); }

void ResidualQuestDialog::OpenStartDialog() { OpenDialog(false); }

void ResidualQuestDialog::OpenGiveUpDialog() { OpenDialog(true); }

void ResidualQuestDialog::OpenDialog(bool giveUp) {
    // Page input and menu closing are held back before the dialog appears; Cancel undoes both, and
    // the confirm paths reach it through CloseAll.
    if (PageInput) PageInput->set_enabled(false);
    if (CloseListener) CloseListener->SetCloseFlag(false);
    const engine::Ref<ResidualQuestDialog> self(this);
    // giveUp is captured by value, so the confirm button does what the shown message asked even if
    // IsQuestActive changes while the dialog is open.
    auto confirm = [self, giveUp] {
        if (!self) return;
        if (giveUp) self->GiveUpQuest();
        else
            self->StartQuest();
    };
    auto cancel = [self] {
        if (self) self->Cancel();
    };
    const std::string table(DialogTable);
    ModalMessageDialog::OpenLocalized(std::string(giveUp ? GiveUpMessageKey : StartMessageKey), table,
                                      std::string(giveUp ? GiveUpConfirmKey : StartConfirmKey), table, confirm,
                                      std::string(giveUp ? GiveUpCancelKey : StartCancelKey), table, cancel);
}

void ResidualQuestDialog::Cancel() {
    ModalMessageDialog::Close();
    if (CloseListener) CloseListener->SetCloseFlag(true);
    if (PageInput) PageInput->set_enabled(true);
}

void ResidualQuestDialog::CloseAll() {
    // Cancel has to come first: it sets the close flag back to true before the menu is told to
    // close.
    Cancel();
    if (CloseListener) CloseListener->Close();
}

void ResidualQuestDialog::StartQuest() {
    CloseAll();
    const engine::Ref<EventScriptAsset> script = EventScriptLauncher::LoadHeld(std::string(StartScriptName));
    const engine::Ref<EventScriptPlayer> player = EventScriptPlayer::Instance();
    // The player is initialised before Play, since this may be its first use.
    player->EnsureInitialized();
    player->Play(script, false);
    EventScriptLauncher::ReleaseUnused();
}

void ResidualQuestDialog::GiveUpQuest() {
    CloseAll();
    // Both are needed for the save and the travel; looked up before anything changes.
    const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest();
    const engine::Ref<IGameObjectList> maps = IGameObjectList::FindHub();
    if (const engine::Ref<HudRoot> hud = GlobalGameState::Hud(); hud && hud->windowLoader) {
        // Runs only with a HUD that has a window loader; without one the current target is left as
        // it is.
        hud->windowLoader->CloseUnitWindows();
        GameState::TargetHolder.SetValue({});
    }
    // From here on the give-up takes effect: the early returns below do not bring the reset flags
    // back.
    GameState::ResetActiveQuests();
    if (quest) {
        quest->SetEndPending(true);
        quest->SetChangePending(true);
    }
    const auto rows = MasterDataHost::Instance()->GetAll<ResidualThoughtsQuestData>();
    if (!rows) return;
    int32_t questId = 0;
    bool found = false;
    // Takes the first active quest in table order: with rows 4, 7 and 9 and both 7 and 9 active,
    // questId becomes 7. The separate found flag means that no id value has to stand for "none".
    for (const ResidualThoughtsQuestData& row : *rows) {
        if (GameState::Collection.IsActive(row->Id())) {
            questId = row->Id();
            found = true;
            break;
        }
    }
    if (!found) return;
    // Both records are cleared before SaveAsync is called, so the save is requested with the quest
    // already given up.
    GameState::Collection.RemoveActive(questId);
    GameState::Collection.RemoveAccepted(questId);
    // A missing quest or map list stops only the save and the travel; the quest is already out of
    // both records.
    if (!quest || !maps) {
        engine::Debug::LogError(std::string(NoMapChangeLog));
        return;
    }
    const int32_t mapId = MasterDataHost::Instance()->Get<ResidualThoughtsQuestData>(questId)->MapId();
    // Not awaited: the map change follows at once.
    GameState::SaveAsync(mapId, quest->GetPositionA()).Forget();
    maps->ChangeMap(mapId);
}

void ResidualQuestDialog::RegisterMessages(engine::MessageTable<ResidualQuestDialog>& m) {
    m.Add("OpenStartDialog", &ResidualQuestDialog::OpenStartDialog)
        .Add("OpenGiveUpDialog", &ResidualQuestDialog::OpenGiveUpDialog);
}

void ResidualQuestDialog::DescribeFields(engine::Fields<ResidualQuestDialog>& f) {
    f("CloseListener", &ResidualQuestDialog::CloseListener)("PageInput", &ResidualQuestDialog::PageInput)(
        "PromptText", &ResidualQuestDialog::PromptText);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ResidualQuestDialog, ResidualQuestDialog)
