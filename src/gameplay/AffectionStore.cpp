/*
 * Keeps one static list of affection values, seeded from the master table and then overlaid with
 * saved values. Lookups scan the list and return pointers into it, so a pointer from Find or
 * AddAffection must not be kept across Reset, FillFromMaster or LoadFromSave.
 */
#include "gameplay/AffectionStore.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <string>

#include "masterdata/tables/AffectionData.h"
#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

void AffectionStore::Reset() {
    Entries.clear();
    FillFromMaster();
}

// Does not look for ids already present: run twice without Reset, it would double the entries, and
// Find would see just the first of each.
void AffectionStore::FillFromMaster() {
    if (!MasterDataHost::HasInstance()) return;
    const auto rows = MasterDataHost::Instance()->GetAll<AffectionData>();
    if (!rows) return;
    for (const auto& row : *rows) Entries.push_back(AffectionT{row->CharaId(), row->InitialValue()});
}

// With MaxValue 100, 95 + 10 gives 100 and 3 - 10 gives 0.
AffectionT* AffectionStore::AddAffection(std::int32_t charaId, std::int32_t delta) {
    AffectionT* entry = Find(charaId);
    if (!entry) {
        engine::Debug::LogError(MissingEntryLog + std::to_string(charaId) + MissingEntryLogEnd);
        return nullptr;
    }
    // In 64 bits, so that a saved value far out of range plus a large delta cannot overflow.
    entry->Value = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{entry->Value} + delta, 0, MaxValue));
    return entry;
}

AffectionT* AffectionStore::Find(std::int32_t charaId) {
    auto it = std::find_if(Entries.begin(), Entries.end(),
                           [charaId](const AffectionT& entry) { return entry.CharaId == charaId; });
    return it == Entries.end() ? nullptr : &*it;
}

void AffectionStore::LoadFromSave(const GameSaveData& save) {
    Reset();
    if (!save.Affections) return;
    // Find also sees entries appended earlier in this loop, so when a save repeats an id the last
    // value wins.
    for (const auto& saved : *save.Affections) {
        if (AffectionT* entry = Find(saved.CharaId))
            entry->Value = saved.Value;
        else
            Entries.push_back(saved);
    }
}

}  // namespace orvane
