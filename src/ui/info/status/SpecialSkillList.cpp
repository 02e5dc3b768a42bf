/*
 * Connects the catalog's data to the list view. The first enable builds the catalog and the items;
 * later enables only refresh the acquired flags and go back to the first item. While enabled it
 * listens to the view's selected index, looks up the entry at that position, loads its picture and
 * passes both back to the view's ShowDetails. One picture handle is held at a time.
 */
#include "ui/info/status/SpecialSkillList.h"

#include "ui/info/status/SpecialSkillListView.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SpecialSkillList, SpecialSkillList)

namespace orvane {

void SpecialSkillList::DescribeFields(engine::Fields<SpecialSkillList>& f) {
    f("view", &SpecialSkillList::view);
}

void SpecialSkillList::OnEnable() {
    if (catalog_) {
        RefreshAcquired(true);
    } else {
        catalog_ = std::make_unique<SpecialSkillCatalog>();
        Populate();
        RefreshAcquired(false);
    }
    // Subscribing comes after the refresh, so index changes made by the refresh itself do not pass
    // through this new subscription.
    subscriptions_.Clear();
    if (!view) return;
    const engine::Ref<SpecialSkillList> self(this);
    const auto selected = [self](const int32_t& index) {
        if (self) self->OnSelectedChanged(index);
    };
    subscriptions_.Add(view->selectedIndex.Subscribe(std::function<void(const int32_t&)>(selected)));
}

void SpecialSkillList::OnDisable() {
    if (pictureHandle_.IsValid()) addressables::Addressables::Release(pictureHandle_);
    // Emptied after the release so that neither the next load nor another disable releases the
    // same handle again.
    pictureHandle_ = {};
    subscriptions_.Clear();
}

void SpecialSkillList::Populate() {
    if (!view || !catalog_) return;
    // In key order, whatever the keys are: gaps and a first key other than 1 lose no entry.
    for (const auto& [key, entry] : catalog_->Entries) view->AddItem(entry.IdText, entry.NameKey, entry.TextKey, entry.Value);
    // Linking waits until all items exist, since an item needs the one after it as well.
    view->LinkNeighbours();
}

void SpecialSkillList::RefreshAcquired(bool resetSelection) {
    if (!view) return;
    for (std::size_t i = 0; i < view->items.size(); ++i) {
        // Item i is taken to be the catalog's i-th entry, which relies on Populate adding the
        // items in key order.
        const bool acquired = catalog_ && catalog_->IsAcquired(catalog_->KeyAt(i));
        view->SetItemAcquired(static_cast<int32_t>(i), acquired);
    }
    view->Refresh(resetSelection);
}

void SpecialSkillList::ResetSelection() {
    if (view) view->ResetSelection();
}

void SpecialSkillList::OnSelectedChanged(int32_t index) {
    // The view publishes -1 when it has no current item.
    if (!view || !catalog_ || index < 0) return;
    const SpecialSkillEntry* entry = catalog_->EntryAt(static_cast<std::size_t>(index));
    if (!entry) return;
    engine::Ref<engine::Sprite> sprite;
    LoadPicture(entry->PictureAddress, sprite);
    // The sprite may be null here if the picture was not found or did not load; the other details
    // are still shown.
    view->ShowDetails(index, entry->Types, sprite);
}

bool SpecialSkillList::LoadPicture(const std::string& address, engine::Ref<engine::Sprite>& sprite) {
    sprite = {};
    if (pictureHandle_.IsValid()) addressables::Addressables::Release(pictureHandle_);
    pictureHandle_ = {};
    // Looking up the location first turns an unknown address into a warning and skips the load.
    auto locations = addressables::Addressables::LoadResourceLocationsAsync(address);
    locations.WaitForCompletion();
    const bool located =
        locations.Status() == addressables::AsyncOperationStatus::Succeeded && !locations.Result().empty();
    addressables::Addressables::Release(locations);
    if (!located) {
        engine::Debug::LogWarning(std::string(NoPictureLog) + address, this);
        return false;
    }
    pictureHandle_ = addressables::Addressables::LoadAssetAsync<engine::Sprite>(address);
    pictureHandle_.WaitForCompletion();
    if (pictureHandle_.Status() == addressables::AsyncOperationStatus::Succeeded) sprite = pictureHandle_.Result();
    // True means the address was located. If the load itself failed, the sprite stays null and the
    // handle is kept for the next release.
    return true;
}

}  // namespace orvane
