/*
 * Switches the game's language as a chain of awaited steps. ConfirmLocaleAsync runs
 * ChangeLocaleAsync first and gives the sound and restores the row only if that ends without an
 * exception.
 */
#include "ui/menu/options/LocaleSwitcher.h"

#include "boot/settings/SystemSettingsModel.h"
#include "flow/minigame/LocalizedAssetCache.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/localization/StringTableCache.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/menu/options/OptionRowLanguage.h"

#include "localization/LocalizationSettings.h"

#include <exception>
#include <stdexcept>

namespace orvane {

const std::function<task::Task<bool>()>& LocaleSwitcherLambdas::Commit() {
    static const std::function<task::Task<bool>()> commit = [] {
        return SystemSettingsModel::Instance()->CommitOnWorkerAsync(false);
    };
    return commit;
}

task::Task<void> LocaleSwitcher::ConfirmLocaleAsync(engine::Ref<OptionRowLanguage> row) {
    co_await ChangeLocaleAsync(row);
    SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot07());
    // The row is checked again because it may have gone during the awaits.
    if (row) row->Restore();
}

task::Task<void> LocaleSwitcher::ChangeLocaleAsync(engine::Ref<OptionRowLanguage> row) {
    if (!row) co_return;
    const std::string code = row->ChosenLocale;
    const engine::Ref<SystemSettingsModel> model = SystemSettingsModel::Instance();
    // An unchanged code counts as success, so the confirm sound still plays and the row is
    // restored.
    if (model->LocaleCode->Value() == code) co_return;
    model->LocaleCode->SetValue(code);
    // The caches are emptied after the new code is set, so that text and assets are fetched afresh
    // and not served from the former language.
    StringTableCache::ReleaseAll();
    LocalizedAssetCache::ReleaseAll();
    // A refused write ends the switch as an error would: the language was not saved.
    if (!co_await LocaleSwitcherLambdas::Commit()()) throw std::runtime_error(SaveFailedMessage);
    auto ready = localization::LocalizationSettings::InitializationOperation();
    co_await ready;
    if (ready.Status() == localization::AsyncOperationStatus::Failed) {
        // The operation's own exception is passed on where there is one, which keeps its type and
        // message for the caller.
        if (ready.OperationException()) std::rethrow_exception(ready.OperationException());
        throw std::runtime_error("LocaleSwitcher: the localization did not initialise");
    }
}

}  // namespace orvane
