/*
 * Filters and sorts the body table once, in the constructor, into lists keyed by kind that the tab
 * queries then only read. A tab index is turned into a kind through kinds_, and the kind finds the
 * rows, so tab names and kinds must keep the same order. Unlock state is not stored with the rows:
 * it is asked of the game state and the status registry on each call, so it can change while the
 * lists stay fixed.
 */
#include "ui/info/codex/BodyCodexModel.h"

#include "boot/AssetAddress.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/framework/MasterDataHost.h"
#include "ui/info/text/CharacterTextKeys.h"
#include "ui/info/text/MenuTextKeys.h"
#include "ui/menu/catalogue/CommonText.h"

#include <algorithm>
#include <tuple>

namespace orvane {

bool BodyCodexModel::IsListedBody(const BodyData& row) {
    return row->IsCollectible() && row->CatalogueKind() != HiddenCatalogueKind;
}

// The category is compared as text: kind 3 matches the key "3" but not "03". Featured bodies are
// refused because the special group takes them, which keeps a body out of two tabs.
bool BodyCodexModel::IsBodyOfCategory(const BodyData& row, int32_t kind) {
    return !row->IsFeatured() && row->CategoryKey() && row->CategoryKey()->str() == std::to_string(kind);
}

std::vector<BodyData> BodyCodexModel::ListedBodies() {
    std::vector<BodyData> rows;
    if (const auto all = MasterDataHost::Instance()->GetAll<BodyData>())
        std::copy_if(all->begin(), all->end(), std::back_inserter(rows), IsListedBody);
    // Id as the last key settles ties of order and number. The constructor copies from this list
    // in sequence, so the tabs inherit its order.
    std::stable_sort(rows.begin(), rows.end(), [](const BodyData& a, const BodyData& b) {
        return std::make_tuple(a->CatalogueOrder(), a->BodyNumber(), a->Id()) <
               std::make_tuple(b->CatalogueOrder(), b->BodyNumber(), b->Id());
    });
    return rows;
}

BodyCodexModel::BodyCodexModel() {
    for (const int32_t kind : BodyKinds)
        if (IsListedCategory(kind)) kinds_.push_back(kind);
    for (size_t i = 0; i < kinds_.size(); ++i) {
        if (i == 0)
            tabNames_.push_back(MenuTextKeys::FindEntry(CodexTable, SpecialTabKey).value_or(std::string()));
        else
            tabNames_.push_back(CommonText::GetB(std::to_string(kinds_[i])));
    }
    const std::vector<BodyData> sorted = ListedBodies();
    std::vector<BodyData>& special = rowsByKind_[0];
    std::copy_if(sorted.begin(), sorted.end(), std::back_inserter(special),
                 [](const BodyData& row) { return row->IsFeatured(); });
    // A kind without rows gets no entry but keeps its tab. A listed body that is not featured and
    // whose key matches none of these kinds lands in no tab.
    for (const int32_t kind : kinds_) {
        if (kind == 0) continue;
        std::vector<BodyData> rows;
        std::copy_if(sorted.begin(), sorted.end(), std::back_inserter(rows),
                     [kind](const BodyData& row) { return IsBodyOfCategory(row, kind); });
        if (!rows.empty()) rowsByKind_.emplace(kind, std::move(rows));
    }
}

std::vector<BodyData> BodyCodexModel::RowsOfTab(int32_t tabIndex) const {
    if (tabIndex < 0 || tabIndex >= static_cast<int32_t>(kinds_.size())) return {};
    const auto found = rowsByKind_.find(kinds_[static_cast<size_t>(tabIndex)]);
    return found == rowsByKind_.end() ? std::vector<BodyData>{} : found->second;
}

std::vector<bool> BodyCodexModel::UnlockFlags(const std::vector<BodyData>& rows) const {
    std::vector<bool> flags;
    flags.reserve(rows.size());
    for (const BodyData& row : rows) flags.push_back(IsUnlocked(row));
    return flags;
}

bool BodyCodexModel::IsUnlocked(const BodyData& row) {
    // An owned body number settles it. Otherwise the status of the row's Id decides, and a missing
    // registry or status means locked.
    if (GameState::HasBodyIdB(row->BodyNumber())) return true;
    std::shared_ptr<CharacterStatus> status;
    if (!CharacterStatusRegistry::HasInstance() || !CharacterStatusRegistry::Instance()->TryGetStatus(row->Id(), status) ||
        !status)
        return false;
    return status->HasBeenUsed || status->ExtraFlag || IsFlagSet(row->ObtainedFlagKey() ? row->ObtainedFlagKey()->str() : "");
}

bool BodyCodexModel::IsFlagSet(std::string_view key) { return !key.empty() && GameState::Flags.GetTotal(key) > 0; }

engine::Ref<engine::Sprite> BodyCodexModel::LoadBodyImage(std::string_view key) {
    // An empty key returns before the load, so a picture held for an earlier key stays held.
    if (key.empty()) return {};
    return bodyImage_.Load(AssetAddress::BodyImage(key));
}

std::optional<std::string> BodyCodexModel::BodyText(std::string_view key) {
    if (key.empty()) return std::nullopt;
    return CharacterTextKeys::GetBodyText(key);
}

}  // namespace orvane
