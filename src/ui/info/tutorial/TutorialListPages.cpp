/*
 * Gathers the tutorial pages of one unlock id or one group from the master data and shows them one
 * at a time. ShowTutorial and ShowGroup release the old pages, collect and sort the new ones and
 * give their count to the navigator. Its PageChanged event leads to OnPageChanged, which finds the
 * page's image, starts loading it and passes it with the texts to the page view. BindNavigator has
 * to come first for that event to arrive. Each page keeps its image handle until ReleasePages.
 */
#include "ui/info/tutorial/TutorialListPages.h"

#include "boot/AssetAddress.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/TutorialGroupData.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/info/tutorial/PageNavigator.h"
#include "ui/info/tutorial/TutorialPageView.h"
#include "ui/info/tutorial/TutorialTextKeys.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "localization/Locale.h"
#include "localization/LocalizationSettings.h"

#include <algorithm>
#include <array>

namespace orvane {

namespace {

// Returns a copy of the table's rows. A missing host and a missing table both give an empty list,
// which ends in the no-pages warning.
template <class Row>
std::vector<Row> AllRows() {
    if (!MasterDataHost::HasInstance()) return {};
    const auto all = MasterDataHost::Instance()->GetAll<Row>();
    return all ? *all : std::vector<Row>();
}

// Without a selected locale this is empty, and the localized image addresses end in the bare
// separator.
std::string LocaleCode() {
    const engine::Ref<localization::Locale> locale = localization::LocalizationSettings::SelectedLocale();
    return locale ? locale->Identifier().Code() : std::string();
}

}  // namespace

void TutorialListPages::ShowTutorial(int32_t tutorialId) {
    // The id alone does not tell what is shown, as an unlock id and a group id may be the same
    // number; showingTutorial says which kind shownId is.
    if (showingTutorial && tutorialId == shownId) return;
    // The view lets go of its image before ReleasePages gives up the handle behind it.
    if (pageView) pageView->ClearImage();
    ReleasePages();
    const std::vector<TutorialData> rows = AllRows<TutorialData>();
    for (const TutorialGroupData& group : AllRows<TutorialGroupData>()) {
        // Several groups may share one unlock id; the pages of all of them form one book.
        if (group->UnlockId() != tutorialId) continue;
        for (const TutorialData& row : rows)
            if (row->GroupId() == group->Id()) pages.push_back({row, {}});
    }
    // Set after ReleasePages, which resets shownId.
    showingTutorial = true;
    shownId = tutorialId;
    FinishPages();
}

void TutorialListPages::ShowGroup(int32_t groupId) {
    if (!showingTutorial && groupId == shownId) return;
    if (pageView) pageView->ClearImage();
    ReleasePages();
    for (const TutorialData& row : AllRows<TutorialData>())
        if (row->GroupId() == groupId) pages.push_back({row, {}});
    showingTutorial = false;
    shownId = groupId;
    FinishPages();
}

void TutorialListPages::FinishPages() {
    // Orders by page id across groups: page 12 of one group and page 11 of another come out as 11,
    // 12.
    std::stable_sort(pages.begin(), pages.end(),
                     [](const TutorialPageEntry& a, const TutorialPageEntry& b) { return a.Row->Id() < b.Row->Id(); });
    // The pages must be complete and sorted by now, since a count above 0 raises PageChanged
    // within this call and OnPageChanged picks its entry by position. A count of 0 raises nothing,
    // so the view stays cleared.
    if (navigator)
        navigator->SetPageCount(static_cast<int32_t>(pages.size()));
    else
        engine::Debug::LogError(std::string(TutorialTextKeys::NoNavigatorMessage), this);
    if (pages.empty()) engine::Debug::LogWarning(std::string(TutorialTextKeys::NoPagesMessage), this);
}

void TutorialListPages::Clear() {
    if (pageView) pageView->ClearImage();
    ReleasePages();
}

void TutorialListPages::ReleasePages() {
    // With no id remembered, the same tutorial or group can be loaded again after Clear.
    shownId = -1;
    // Pages that were not turned to have no valid handle and nothing to release.
    for (const TutorialPageEntry& entry : pages)
        if (entry.Handle.IsValid()) addressables::Addressables::Release(entry.Handle);
    pages.clear();
}

void TutorialListPages::OnPageChanged(int32_t page, int32_t /*previous*/) {
    if (page <= 0 || page > static_cast<int32_t>(pages.size())) return;
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot20());
    // Pages count from 1 and entries from 0, so page 3 is entry 2.
    TutorialPageEntry& entry = pages[static_cast<size_t>(page - 1)];
    const TutorialData& row = entry.Row;
    // A page turned back to reuses its handle. An image that was not found leaves the handle
    // invalid, so the next visit searches again.
    if (!entry.Handle.IsValid()) {
        const std::string base = AssetAddress::TutorialImage(TutorialData::Text(row->ImageAddress()));
        const std::string locale = std::string(TutorialTextKeys::LocaleSeparator) + LocaleCode();
        const std::string device = TutorialTextKeys::AppendDeviceSuffix(base);
        // From the most specific address to the plainest, and the first that exists wins: if only
        // the device image and the base image exist, the device image is taken.
        const std::array<std::string, 4> candidates{device + locale, base + locale, device, base};
        const auto found = std::find_if(candidates.begin(), candidates.end(), AddressExists);
        if (found == candidates.end())
            engine::Debug::LogError(std::string(TutorialTextKeys::MissingImageMessage) + base, this);
        else
            entry.Handle = addressables::Addressables::LoadAssetAsync<engine::Sprite>(*found);
    }
    // The texts are shown even when no image was found; the view then gets an invalid handle.
    const std::string title = TutorialTextKeys::GetTitleText(row->GroupId(), TutorialData::Text(row->FallbackTitle()));
    const std::string body = TutorialTextKeys::GetBodyText(row->Id(), TutorialData::Text(row->FallbackBody()));
    pageView->Show(title, body, entry.Handle);
}

bool TutorialListPages::AddressExists(const std::string& address) {
    const auto handle = addressables::Addressables::LoadResourceLocationsAsync(address);
    // Blocks until the lookup is done, so a page's first visit may wait for up to four of them.
    // The result is read before its handle is released.
    const bool exists = !handle.WaitForCompletion().empty();
    if (handle.IsValid()) addressables::Addressables::Release(handle);
    return exists;
}

void TutorialListPages::BindNavigator() {
    if (!navigator) return;
    // Keeps a repeated call from adding a second handler, which would play the sound and show the
    // page twice.
    UnbindNavigator();
    const engine::Ref<TutorialListPages> self(this);
    // The handler is added under this object as its owner, which is how UnbindNavigator finds it
    // again.
    navigator->PageChanged.Add(
        [self](int32_t page, int32_t previous) {
            if (self) self->OnPageChanged(page, previous);
        },
        this);
}

void TutorialListPages::UnbindNavigator() {
    if (navigator) navigator->PageChanged.RemoveOwner(this);
}

void TutorialListPages::DescribeFields(engine::Fields<TutorialListPages>& f) {
    f("navigator", &TutorialListPages::navigator)("pageView", &TutorialListPages::pageView);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TutorialListPages, TutorialListPages)
