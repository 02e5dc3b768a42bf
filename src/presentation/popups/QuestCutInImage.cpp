/*
 * Loads and shows the current quest's cut-in picture each time the object is enabled. OnEnable
 * starts ShowAsync, which registers the view with the quest, waits for LoadImageAsync and then
 * plays the cue, while Tick separately watches the animator and hides the object when the
 * animation ends. The coroutines are static and test their Ref again after each wait, because the
 * object can be destroyed while they are suspended. The string table and the load handle are kept
 * between activations.
 */
#include "presentation/popups/QuestCutInImage.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/QuestProgress.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/localization/StringTableCache.h"
#include "presentation/sound/SoundHelper.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "localization/StringTable.h"

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::QuestCutInImage, QuestCutInImage)

namespace orvane {

void QuestCutInImage::DescribeFields(engine::Fields<QuestCutInImage>& f) {
    using Q = QuestCutInImage;
    f("animator", &Q::animator)("images", &Q::images)("container", &Q::container);
}

void QuestCutInImage::OnEnable() { ShowAsync(engine::Ref<QuestCutInImage>(this)).Forget(); }

task::Task<void> QuestCutInImage::ShowAsync(engine::Ref<QuestCutInImage> self) {
    if (!self) co_return;
    if (const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest()) quest->CutInView = self;
    co_await LoadImageAsync(self);
    if (!self || !AssetManager::HasInstance()) co_return;
    // Reached even when the picture did not load, since LoadImageAsync only logs a failed status
    // and returns.
    if (const AssetManager::SoundRef cue = AssetManager::Instance()->GetAssetSlot65())
        SoundHelper::PlayWithParameters(cue, SoundHelper::Parameters(std::vector<sound::SoundParameter>{}));
}

std::string QuestCutInImage::LookUpAddress() const {
    const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest();
    const localization::StringTableEntry* entry = nullptr;
    // For a quest with id 31 the key is "31". If the table, the quest or its row data is missing,
    // entry stays null and the default entry is tried after the warning.
    if (stringTable && quest && quest->CurrentRow().HasBuffer())
        entry = stringTable->GetEntry(std::to_string(quest->CurrentRow()->Id()));
    if (entry) return entry->GetLocalizedString();
    engine::Debug::LogWarning(MissingEntryLog);
    const localization::StringTableEntry* fallback = stringTable ? stringTable->GetEntry(FallbackKey) : nullptr;
    // An empty address makes LoadImageAsync stop before it touches the current handle and sprite.
    return fallback ? fallback->GetLocalizedString() : std::string();
}

task::Task<void> QuestCutInImage::LoadImageAsync(engine::Ref<QuestCutInImage> self) {
    if (!self) co_return;
    if (!self->stringTable) {
        engine::Ref<localization::StringTable> table = co_await StringTableCache::GetTableAsync(TableName);
        if (!self) co_return;
        self->stringTable = table;
    }
    const std::string address = self->LookUpAddress();
    if (address.empty()) co_return;
    // Releases the previous activation's load before its handle is overwritten; OnDestroy releases
    // the last one.
    if (self->handle.IsValid()) addressables::Addressables::Release(self->handle);
    self->handle = addressables::Addressables::LoadAssetAsync<engine::Sprite>(address);
    // A local copy is awaited because self may be gone, or its handle replaced by another
    // activation, by the time the load finishes.
    addressables::AsyncOperationHandle<engine::Sprite> loading = self->handle;
    co_await loading;
    if (!self) co_return;
    if (loading.Status() == addressables::AsyncOperationStatus::Succeeded && loading.Result()) {
        self->sprite = loading.Result();
        for (const engine::Ref<ui::Image>& image : self->images) {
            if (!image) continue;
            image->set_sprite(self->sprite);
            image->set_enabled(true);
        }
        if (self->container) self->container->set_enabled(true);
    } else {
        engine::Debug::LogError(LoadFailedLog);
    }
}

void QuestCutInImage::Hide() {
    // Deactivating rather than destroying lets the next activation run OnEnable and load the
    // picture again.
    gameObject()->SetActive(false);
    if (const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest()) quest->CutInShowing = false;
}

void QuestCutInImage::Tick() {
    // normalizedTime is 0.5 halfway through the animation and 1 at the end of its first pass.
    // Without an animator Tick does nothing.
    if (!animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime() < 1.0f) return;
    for (const engine::Ref<ui::Image>& image : images)
        if (image) image->set_sprite(sprite);
    Hide();
}

void QuestCutInImage::OnDestroy() {
    if (handle.IsValid()) addressables::Addressables::Release(handle);
    for (const engine::Ref<ui::Image>& image : images)
        if (image) image->set_enabled(false);
    if (container) container->set_enabled(false);
}

}  // namespace orvane
