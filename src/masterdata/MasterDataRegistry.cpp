/*
 * Fills one repository per row type from the entries that catalogs list. Registering a catalog
 * loads its AutoRegister entries, and LoadByName picks up others from catalogs already registered.
 * Both paths end in RegisterEntry, which asks the factory for the row type and repository and the
 * loader for the bytes.
 */
#include "masterdata/MasterDataRegistry.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Debug.h"

namespace orvane {

MasterDataRegistry::MasterDataRegistry(std::shared_ptr<IMasterDataLoader> loader,
                                       std::shared_ptr<IRepositoryFactory> factory) {
    SetLoader(std::move(loader));
    SetFactory(std::move(factory));
}

void MasterDataRegistry::SetLoader(std::shared_ptr<IMasterDataLoader> loader) {
    // The constructor comes through here and SetFactory too, so neither pointer is null once
    // construction succeeds.
    if (!loader) throw std::invalid_argument("loader");
    loader_ = std::move(loader);
}

void MasterDataRegistry::SetFactory(std::shared_ptr<IRepositoryFactory> factory) {
    if (!factory) throw std::invalid_argument("factory");
    factory_ = std::move(factory);
}

void MasterDataRegistry::RegisterSource(const engine::Ref<MasterDataCatalog>& catalog) {
    if (!catalog) return;
    if (std::find(catalogs_.begin(), catalogs_.end(), catalog) != catalogs_.end()) return;
    // Stored before its entries load, so registering the same catalog again returns at the check
    // above.
    catalogs_.push_back(catalog);
    for (size_t i = 0; catalog && i < catalog->Entries().size(); ++i) {
        MasterDataEntryPtr entry = catalog->Entries()[i];
        if (entry && entry->AutoRegister) RegisterEntry(catalog, entry);
    }
}

void MasterDataRegistry::LoadByName(std::string_view name) {
    std::string key(name);
    key += NameKeySuffix;
    for (size_t c = 0; c < catalogs_.size(); ++c) {
        engine::Ref<MasterDataCatalog> catalog = catalogs_[c];
        for (size_t i = 0; catalog && i < catalog->Entries().size(); ++i) {
            MasterDataEntryPtr entry = catalog->Entries()[i];
            if (!entry) continue;
            const std::string& nameKey = entry->NameKey;
            // An empty name is a suffix of any NameKey, so it selects every non-null entry.
            if (nameKey.find(key) != std::string::npos || nameKey.ends_with(name)) RegisterEntry(catalog, entry);
        }
    }
}

void MasterDataRegistry::RegisterEntry(const engine::Ref<MasterDataCatalog>& catalog, const MasterDataEntryPtr& entry) {
    if (!catalog || !entry) return;
    const RowType* rowType = factory_->GetRowType(*catalog, *entry);
    if (!rowType) return;  // not marked: a later LoadByName tries it again
    // The set holds bare addresses; the shared pointer kept on the next line stops an address from
    // being reused by another entry. From here the entry counts as registered until Clear, even if
    // a later step fails.
    if (!registered_.insert(entry.get()).second) return;
    registeredEntries_.push_back(entry);

    // With 3 slots and Index 5 this grows to 6, leaving 3 and 4 without a repository. It must
    // precede taking the reference, since resizing can move the slots.
    if (rowType->Index >= slots_.size()) slots_.resize(rowType->Index + 1);
    Slot& slot = slots_[rowType->Index];
    if (!slot.repository) {
        const RowType* created = nullptr;
        std::unique_ptr<ITableRepository> repository = factory_->Create(*catalog, *entry, created);
        if (!repository) return;
        slot = Slot{std::move(repository)};
    }
    // One entry that fails is logged and leaves the later entries to load.
    try {
        ByteBufferPtr buffer = loader_->Load(*catalog, *entry);
        if (!buffer) return;
        slot.repository->Register(buffer);
    } catch (const std::exception& e) {
        engine::Debug::LogException(
            std::runtime_error("Master data: loading '" + entry->FileName + "' failed: " + e.what()));
    }
}

void MasterDataRegistry::Clear() {
    for (Slot& slot : slots_) {
        if (slot.repository) slot.repository->Clear();
    }
    // Loader and factory stay, so the same catalogs can be registered afresh.
    slots_.clear();
    catalogs_.clear();
    registered_.clear();
    registeredEntries_.clear();
}

}  // namespace orvane
