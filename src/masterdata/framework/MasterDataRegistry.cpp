/*
 * Keeps one repository per row type and feeds it the buffers of catalog entries. The three ways to
 * load differ only in the entries they pick; all go through LoadEntries, which begins every picked
 * entry and then finishes them in the same order. Beginning an entry marks it and secures its
 * repository, and finishing it waits for the buffer and registers it. Slots are indexed by row
 * type, which is how the typed getters find their table without a search.
 */
#include "masterdata/framework/MasterDataRegistry.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Debug.h"

namespace orvane {

MasterDataRegistry::MasterDataRegistry(std::shared_ptr<IMasterDataLoader> loader,
                                       std::shared_ptr<IRepositoryFactory> factory) {
    // Going through the setters gives the constructor their null checks, so loader_ and factory_
    // are never null afterwards.
    SetLoader(std::move(loader));
    SetFactory(std::move(factory));
}

void MasterDataRegistry::SetLoader(std::shared_ptr<IMasterDataLoader> loader) {
    if (!loader) throw std::invalid_argument("loader");
    loader_ = std::move(loader);
}

void MasterDataRegistry::SetFactory(std::shared_ptr<IRepositoryFactory> factory) {
    if (!factory) throw std::invalid_argument("factory");
    factory_ = std::move(factory);
}

// Every load is begun (in one batch of the loader) before the first buffer is taken, so that the
// reads run side by side; the buffers still reach their repositories in entry order. `visit` hands
// each entry to begin, with its catalog, to the callback it is given.
template <class Visit>
void MasterDataRegistry::LoadEntries(Visit visit) {
    std::vector<PendingEntry> pending;
    try {
        std::shared_ptr<void> batch = loader_->OpenBatch();
        visit([&](const engine::Ref<MasterDataCatalog>& catalog, const MasterDataEntryPtr& entry) {
            // Entries that stop in BeginEntry add nothing to the list, so the list holds just
            // those with a buffer to collect.
            if (auto begun = BeginEntry(catalog, entry)) pending.push_back(std::move(*begun));
        });
    } catch (...) {
        // The batch is already released by unwinding, so these waits can end. Skipping them would
        // leave entries marked as registered without their rows.
        FinishEntries(pending);  // the entries begun before the error still register
        throw;
    }
    // This stands outside the try block so that the batch is released, and the workers woken,
    // before the first wait.
    FinishEntries(pending);
}

void MasterDataRegistry::RegisterSource(const engine::Ref<MasterDataCatalog>& catalog) {
    if (!catalog) return;
    if (std::find(catalogs_.begin(), catalogs_.end(), catalog) != catalogs_.end()) return;
    // The catalog is listed before its entries load, so registering it again does nothing and
    // LoadByName can find its other entries.
    catalogs_.push_back(catalog);
    LoadEntries([&](const auto& begin) {
        for (size_t i = 0; catalog && i < catalog->Entries().size(); ++i) {
            MasterDataEntryPtr entry = catalog->Entries()[i];
            if (entry && entry->AutoRegister) begin(catalog, entry);
        }
    });
}

void MasterDataRegistry::LoadByName(std::string_view name) {
    std::string key(name);
    key += NameKeySuffix;
    LoadEntries([&](const auto& begin) {
        for (size_t c = 0; c < catalogs_.size(); ++c) {
            engine::Ref<MasterDataCatalog> catalog = catalogs_[c];
            for (size_t i = 0; catalog && i < catalog->Entries().size(); ++i) {
                MasterDataEntryPtr entry = catalog->Entries()[i];
                if (!entry) continue;
                const std::string& nameKey = entry->NameKey;
                // With name "Item", the key "MyItemList2" matches by containing "ItemList" and
                // "ShopItem" by its ending, but "ItemDataList" does not match. AutoRegister plays
                // no part here, and an empty name matches every key.
                if (nameKey.find(key) != std::string::npos || nameKey.ends_with(name)) begin(catalog, entry);
            }
        }
    });
}

void MasterDataRegistry::RegisterEntry(const engine::Ref<MasterDataCatalog>& catalog, const MasterDataEntryPtr& entry) {
    LoadEntries([&](const auto& begin) { begin(catalog, entry); });
}

std::optional<MasterDataRegistry::PendingEntry> MasterDataRegistry::BeginEntry(
    const engine::Ref<MasterDataCatalog>& catalog, const MasterDataEntryPtr& entry) {
    if (!catalog || !entry) return std::nullopt;
    const RowType* rowType = factory_->GetRowType(*catalog, *entry);
    if (!rowType) return std::nullopt;  // not marked: a later LoadByName tries it again
    // Entries are told apart by address, so two entry objects with the same content both load.
    if (!registered_.insert(entry.get()).second) return std::nullopt;
    // Holding the entry also keeps its address from being reused by a new entry, which would then
    // look registered.
    registeredEntries_.push_back(entry);

    // Row type index 5 with 2 slots grows the vector to 6, leaving empty slots between. The
    // reference below is taken after this, since growing can move the slots.
    if (rowType->Index >= slots_.size()) slots_.resize(rowType->Index + 1);
    Slot& slot = slots_[rowType->Index];
    if (!slot.repository) {
        const RowType* created = nullptr;
        std::unique_ptr<ITableRepository> repository = factory_->Create(*catalog, *entry, created);
        if (!repository) return std::nullopt;
        // The typed pointer must be fetched before the move on the next line empties the
        // unique_ptr; it points to the object itself and stays valid in the slot.
        void* typed = repository->RowsOf(*rowType);
        slot = Slot{std::move(repository), typed};
    }
    PendingEntry pending{catalog, entry, rowType->Index, {}};
    try {
        pending.buffer = loader_->BeginLoad(*catalog, *entry);
    } catch (const std::exception& e) {
        LogLoadFailure(*entry, e);
        return std::nullopt;
    }
    return pending;
}

void MasterDataRegistry::FinishEntries(std::vector<PendingEntry>& pending) {
    for (PendingEntry& p : pending) {
        // One entry that fails is logged and leaves the later entries to load.
        try {
            ByteBufferPtr buffer = p.buffer ? p.buffer() : loader_->Load(*p.catalog, *p.entry);
            // The slot is looked up by index, not by a kept pointer, because beginning later
            // entries may have moved the slots.
            if (!buffer || p.slot >= slots_.size() || !slots_[p.slot].repository) continue;
            slots_[p.slot].repository->Register(buffer);
        } catch (const std::exception& e) {
            LogLoadFailure(*p.entry, e);
        }
    }
    pending.clear();
}

void MasterDataRegistry::LogLoadFailure(const MasterDataEntry& entry, const std::exception& error) {
    engine::Debug::LogException(
        std::runtime_error("Master data: loading '" + entry.FileName + "' failed: " + error.what()));
}

void MasterDataRegistry::Clear() {
    for (Slot& slot : slots_) {
        // Views handed out by GetAll share ownership of the repository and outlive the slot, so
        // the rows are cleared first to make those views empty too.
        if (slot.repository) slot.repository->Clear();
    }
    slots_.clear();
    catalogs_.clear();
    registered_.clear();
    registeredEntries_.clear();
}

}  // namespace orvane
