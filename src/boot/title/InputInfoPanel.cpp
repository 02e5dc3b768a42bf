/*
 * Keeps the cursor, the title and the description in step with the UI selection. Enabling
 * subscribes PointTo to selection changes and OnCancel to an input action, then points at the
 * default target; disabling removes both subscriptions by owner. PointTo moves the cursor for any
 * object it is given, and goes on to the texts only for one of the four targets.
 */
#include "boot/title/InputInfoPanel.h"

#include "boot/SystemDialog.h"
#include "boot/title/TitleMenu.h"
#include "input/ActionCallbacks.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/sound/SoundHelper.h"
#include "presentation/localization/StringTableCache.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputAction.h"
#include "localization/StringTable.h"
#include "ui/tmp/TMP_Text.h"

#include <string>

namespace orvane {

void InputInfoPanel::OnEnable() {
    // The handler holds an engine reference and tests it before use, so a call after the panel is
    // destroyed does nothing.
    engine::Ref<InputInfoPanel> self(this);
    SelectableNavigation::Instance()->SelectionChanged.Add(
        [self](const engine::Ref<engine::GameObject>& object) {
            if (self) self->PointTo(object);
        },
        this);
    PointTo(Target2);
    AddStarted<InputInfoPanel>(UiAction(&UIActions::Action03), this, [](InputInfoPanel& panel, const auto&) { panel.OnCancel(); });
}

void InputInfoPanel::OnDisable() {
    // The guard covers a disable that comes after the singleton is gone, as can happen on
    // shutdown.
    if (SelectableNavigation::HasInstance()) SelectableNavigation::Instance()->SelectionChanged.RemoveOwner(this);
    RemoveStarted(UiAction(&UIActions::Action03), this);
}

void InputInfoPanel::OnCancel() {
    // While the modal dialog is open the press is ignored here, so one cancel does not also leave
    // this page.
    if (SystemDialog::IsOpen()) return;
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot05());
    if (Owner) Owner->Reopen();
}

void InputInfoPanel::PointTo(const engine::Ref<engine::GameObject>& target) {
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot06());
    SelectableNavigation::Instance()->SelectGameObject(target);
    if (Cursor && target) {
        // Only x and y follow the target; the cursor keeps its own z. A target at y 10 puts the
        // cursor at y 14.
        const engine::Vector3 at = target->transform()->position();
        engine::Transform* cursor = Cursor->transformPtr();
        cursor->set_position(engine::Vector3(at.x, at.y + CursorHeight, cursor->position().z));
        Cursor->SetActive(true);
    }

    const engine::Ref<engine::GameObject> targets[4] = {Target1, Target2, Target3, Target4};
    int index = -1;
    // The null test keeps an empty selection from matching a target field that is unset. The
    // search stops at the first match.
    for (int i = 0; i < 4 && index < 0; ++i)
        if (target && targets[i] == target) index = i;
    // For any other object the cursor has already moved, but both texts stay as they were.
    if (index < 0) return;
    // A missing table or entry is a data error: reported, and the texts not reached stay as they were.
    const engine::Ref<localization::StringTable> table = StringTableCache::GetTable(std::string(TableName));
    const auto entry = [&](std::string_view key) -> const localization::StringTableEntry* {
        const localization::StringTableEntry* found = table ? table->GetEntry(std::string(key)) : nullptr;
        if (!found)
            engine::Debug::LogError(std::string(MissingTextLog) + std::string(TableName) + "/" + std::string(key), this);
        return found;
    };
    const localization::StringTableEntry* title = entry(TitleKeys[index]);
    if (!title) return;
    if (TitleText) TitleText->set_text(title->GetLocalizedString());
    const localization::StringTableEntry* description = entry(index == 3 ? Target4DescriptionKey : SharedDescriptionKey);
    if (!description) return;
    if (DescriptionText) DescriptionText->set_text(description->GetLocalizedString());
}

void InputInfoPanel::DescribeFields(engine::Fields<InputInfoPanel>& f) {
    using P = InputInfoPanel;
    f("Cursor", &P::Cursor)("Owner", &P::Owner)("Target1", &P::Target1)("Target2", &P::Target2)("Target3", &P::Target3)(
        "Target4", &P::Target4)("TitleText", &P::TitleText)("DescriptionText", &P::DescriptionText);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::InputInfoPanel, InputInfoPanel)
