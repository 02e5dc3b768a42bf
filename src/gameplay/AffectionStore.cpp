#include "gameplay/AffectionStore.h"

#include <algorithm>

#include "masterdata/AffectionData.h"
#include "masterdata/MasterDataHost.h"

namespace orvane {

void AffectionStore::Reset() {
    Entries.clear();
    FillFromMaster();
}

void AffectionStore::FillFromMaster() {
    if (!MasterDataHost::HasInstance()) return;
    const auto rows = MasterDataHost::Instance()->GetAll<AffectionData>();
    if (!rows) return;
    for (const auto& row : *rows) Entries.push_back(AffectionT{row->CharaId(), row->InitialValue()});
}

AffectionT* AffectionStore::Find(std::int32_t charaId) {
    auto it = std::find_if(Entries.begin(), Entries.end(),
                           [charaId](const AffectionT& entry) { return entry.CharaId == charaId; });
    return it == Entries.end() ? nullptr : &*it;
}

void AffectionStore::LoadFromSave(const GameSaveData& save) {
    Reset();
    if (!save.Affections) return;
    for (const auto& saved : *save.Affections) {
        if (AffectionT* entry = Find(saved.CharaId))
            entry->Value = saved.Value;
        else
            Entries.push_back(saved);
    }
}

}  // namespace orvane
