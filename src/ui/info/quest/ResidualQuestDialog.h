#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <string_view>

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace ui {
class TMP_Text;
}  // namespace ui

namespace orvane {

class MenuCloseListener;

// The residual-thoughts page of the menu: its prompt tells whether a quest runs, and the secondary
// action asks in the modal dialog to start the quest script (none running) or to give the running
// quest up (its records and step flags reset, the player sent to the quest's map, the game saved).
// While the dialog is open the page input is off and the menu's cancel does not close the menu.
class ResidualQuestDialog : public engine::MonoBehaviour {
public:
    static constexpr std::string_view PromptTable = "QuestMenu";
    static constexpr std::string_view PromptActiveKey = "ResidualPromptActive";
    static constexpr std::string_view PromptIdleKey = "ResidualPromptIdle";
    static constexpr std::string_view DialogTable = "QuestDialog";
    static constexpr std::string_view GiveUpMessageKey = "GiveUpMessage";
    static constexpr std::string_view GiveUpConfirmKey = "GiveUpConfirm";
    static constexpr std::string_view GiveUpCancelKey = "GiveUpCancel";
    static constexpr std::string_view StartMessageKey = "StartMessage";
    static constexpr std::string_view StartConfirmKey = "StartConfirm";
    static constexpr std::string_view StartCancelKey = "StartCancel";
    // The script that starts a residual-thoughts quest.
    static constexpr std::string_view StartScriptName = "ResidualQuestStart";
    static constexpr std::string_view MissingPromptLog = "ResidualQuestDialog: no prompt text for ";
    static constexpr std::string_view NoMapChangeLog =
        "ResidualQuestDialog: no current quest or map hub; the given-up quest is neither saved nor travelled to";

    engine::Ref<MenuCloseListener> CloseListener;
    // Off while the dialog is open.
    engine::Ref<engine::Behaviour> PageInput;
    engine::Ref<ui::TMP_Text> PromptText;

    // The give-up dialog while a quest runs, else the start dialog.
    void OnConfirmPressed();
    void OpenStartDialog();
    void OpenGiveUpDialog();
    void StartQuest();
    void GiveUpQuest();
    void Cancel();

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(engine::Fields<ResidualQuestDialog>& f);
    static void RegisterMessages(engine::MessageTable<ResidualQuestDialog>& m);

private:
    void OpenDialog(bool giveUp);
    // Cancel, then the menu closes.
    void CloseAll();
};

}  // namespace orvane
