/*
 * Runs the question that stands between picking a language and switching to it. A button first
 * stores its code with SetChosenLocale, then OnChoose compares that code with the model's, locks
 * the options cursor and opens the dialog. Its yes goes to OnConfirm, which hands the work to
 * LocaleSwitcher; its no goes to Restore, which undoes the lock. ChosenLocale and ReturnObject
 * carry the state between these calls.
 */
#include "ui/menu/options/OptionRowLanguage.h"

#include "boot/settings/SystemSettingsModel.h"
#include "foundation/core/services/ServiceSingleton.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/menu/options/LocaleSwitcher.h"
#include "ui/menu/system/MenuCloseListener.h"
#include "presentation/focus/MenuCursorBase.h"
#include "ui/menu/system/ModalMessageDialog.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/Selectable.h"

namespace orvane {

namespace {

// The slot is passed as a getter, not as a sound, so that it is read only once the asset manager
// is known to exist.
void PlaySlot(AssetManager::SoundRef (AssetManager::*slot)() const) {
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound((AssetManager::Instance().get()->*slot)());
}

}  // namespace

void OptionRowLanguage::Activate() {
    // Starting from the model's code means that OnChoose does nothing until a button has stored a
    // different one.
    ChosenLocale = SystemSettingsModel::Instance()->LocaleCode->Value();
    if (LanguageCursor) LanguageCursor->SetReselect(false);
}

void OptionRowLanguage::Deactivate() {
    if (LanguageCursor) LanguageCursor->SetReselect(true);
}

void OptionRowLanguage::SetChosenLocale(const std::string& code) { ChosenLocale = code; }

void OptionRowLanguage::OnChoose(const engine::Ref<ui::Selectable>& returnTo) {
    if (ChosenLocale == SystemSettingsModel::Instance()->LocaleCode->Value()) return;
    // Restore is the counterpart of these steps, so every way out of the question has to end
    // there.
    if (OptionsCursor) {
        OptionsCursor->SetLocked(true);
        OptionsCursor->SetReselect(false);
    }
    if (CloseGuard) CloseGuard->SetCloseFlag(false);
    ReturnObject = returnTo;
    // The callbacks hold a reference and test it, because the row can be gone by the time the
    // player answers.
    const engine::Ref<OptionRowLanguage> self(this);
    const std::string table(TextTable);
    ModalMessageDialog::OpenLocalized(
        std::string(MessageKeyPrefix) + ChosenLocale, table, std::string(YesKey), table,
        [self] {
            if (self) self->OnConfirm();
        },
        std::string(NoKey), table,
        [self] {
            if (self) self->Restore();
        });
    PlaySlot(&AssetManager::GetAssetSlot07);
    // Without a dialog (its prefab failed to load, which is logged) nothing could answer.
    if (!ModalMessageDialog::IsOpen()) Restore();
}

void OptionRowLanguage::OnChooseButton(engine::Ref<engine::MonoBehaviour> button) {
    OnChoose(button.As<ui::Selectable>());
}

void OptionRowLanguage::OnConfirm() { LocaleSwitcher::ConfirmLocaleAsync(engine::Ref<OptionRowLanguage>(this)).Forget(); }

task::Task<void> OptionRowLanguage::ChangeLocaleAsync() {
    return LocaleSwitcher::ChangeLocaleAsync(engine::Ref<OptionRowLanguage>(this));
}

void OptionRowLanguage::Restore() {
    ServiceSingleton<SelectableNavigation>::Instance()->SelectSelectable(ReturnObject);
    if (OptionsCursor) {
        OptionsCursor->SetLocked(false);
        OptionsCursor->SetReselect(true);
    }
    if (CloseGuard) CloseGuard->SetCloseFlag(true);
    ModalMessageDialog::Close();
}

// The sound is the only difference from the dialog's no, which calls Restore directly.
void OptionRowLanguage::OnCancel() {
    PlaySlot(&AssetManager::GetAssetSlot05);
    Restore();
}

void OptionRowLanguage::DescribeFields(engine::Fields<OptionRowLanguage>& f) {
    using R = OptionRowLanguage;
    f("OptionsCursor", &R::OptionsCursor)("CloseGuard", &R::CloseGuard)("LanguageCursor", &R::LanguageCursor)(
        "ReturnObject", &R::ReturnObject)("ChosenLocale", &R::ChosenLocale);
}

void OptionRowLanguage::RegisterMessages(engine::MessageTable<OptionRowLanguage>& m) {
    // Content calls these methods by name; the name OnChoose leads to OnChooseButton, which
    // converts the component before calling the real OnChoose.
    m.Add("SetChosenLocale", &OptionRowLanguage::SetChosenLocale)
        .Add("OnChoose", &OptionRowLanguage::OnChooseButton)
        .Add("OnConfirm", &OptionRowLanguage::OnConfirm)
        .Add("Restore", &OptionRowLanguage::Restore)
        .Add("OnCancel", &OptionRowLanguage::OnCancel);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::OptionRowLanguage, OptionRowLanguage)
