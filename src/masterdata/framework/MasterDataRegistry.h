#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "masterdata/framework/IMasterDataLoader.h"
#include "masterdata/framework/IRepositoryFactory.h"
#include "masterdata/framework/IRowRepository.h"
#include "masterdata/framework/MasterDataCatalog.h"
#include "masterdata/framework/RowType.h"
#include "masterdata/framework/TableRepository.h"

namespace orvane {

// The registered catalogs, the entries loaded from them and one repository per row type.
class MasterDataRegistry {
public:
    // Appended to the name that LoadByName searches for in entries' name keys.
    static constexpr std::string_view NameKeySuffix = "List";

    MasterDataRegistry(std::shared_ptr<IMasterDataLoader> loader, std::shared_ptr<IRepositoryFactory> factory);

    // std::invalid_argument for a null loader or factory.
    void SetLoader(std::shared_ptr<IMasterDataLoader> loader);
    void SetFactory(std::shared_ptr<IRepositoryFactory> factory);

    // Adds a catalog (once) and loads its auto-registered entries.
    void RegisterSource(const engine::Ref<MasterDataCatalog>& catalog);
    // Loads the entries of the registered catalogs whose name key matches the name.
    void LoadByName(std::string_view name);
    // Makes the entry's repository (once per row type) and adds the entry's buffer to it (once per entry).
    void RegisterEntry(const engine::Ref<MasterDataCatalog>& catalog, const MasterDataEntryPtr& entry);
    void Clear();

    // The repository stored for T, when it serves rows of T (found out once, when it was stored).
    template <class T>
    IRowRepository<T>* GetRepository() const {
        return Rows<T>();
    }

    // Every row of T's table, or null when no table of T is registered. The view is live (later
    // registrations show in it, clearing empties it) and keeps its repository alive.
    template <class T>
    std::shared_ptr<const std::vector<T>> GetAll() const {
        IRowRepository<T>* repository = GetRepository<T>();
        if (!repository) return nullptr;
        return std::shared_ptr<const std::vector<T>>(slots_[RowTypeIndex<T>()].repository, &repository->All());
    }
    template <class T>
    T Get(int64_t key) const {
        const TableRepository<T>* repository = Rows<T>();
        const T* row = repository ? repository->RowOf(key) : nullptr;
        return row ? *row : T();
    }
    template <class T>
    bool Contains(int32_t key) const {
        const TableRepository<T>* repository = Rows<T>();
        return repository && repository->ContainsKey(static_cast<int64_t>(key));
    }
    template <class T>
    T Find(const RowPredicate<T>& predicate) const {
        IRowRepository<T>* repository = GetRepository<T>();
        return repository ? repository->Find(predicate) : T();
    }
    // A new list of the matching rows, or nothing when no table of T is registered.
    template <class T>
    std::optional<std::vector<T>> FindAll(const RowPredicate<T>& predicate) const {
        IRowRepository<T>* repository = GetRepository<T>();
        if (!repository) return std::nullopt;
        return repository->FindAll(predicate);
    }

    const std::vector<engine::Ref<MasterDataCatalog>>& Catalogs() const { return catalogs_; }
    bool IsRegistered(const MasterDataEntryPtr& entry) const { return registered_.contains(entry.get()); }

private:
    // An entry whose load has begun: its catalog, its table's slot and the buffer on its way.
    struct PendingEntry {
        engine::Ref<MasterDataCatalog> catalog;
        MasterDataEntryPtr entry;
        size_t slot = 0;
        IMasterDataLoader::PendingBuffer buffer;  // empty: the loader's Load at the entry's turn
    };
    template <class Visit>
    void LoadEntries(Visit visit);
    // Steps 1 to 3 of registering an entry, then the start of its load; nothing when the entry stops there.
    std::optional<PendingEntry> BeginEntry(const engine::Ref<MasterDataCatalog>& catalog,
                                           const MasterDataEntryPtr& entry);
    // Takes each buffer in order and adds it to its repository; one entry that fails leaves the rest to load.
    void FinishEntries(std::vector<PendingEntry>& pending);
    static void LogLoadFailure(const MasterDataEntry& entry, const std::exception& error);

    struct Slot {
        std::shared_ptr<ITableRepository> repository;
        void* typed = nullptr;  // the repository as the TableRepository of the slot's row type, or null
    };
    // Reads go straight to the table repository (final), so its lookups inline.
    template <class T>
    TableRepository<T>* Rows() const {
        const size_t index = RowTypeIndex<T>();
        return index < slots_.size() ? static_cast<TableRepository<T>*>(slots_[index].typed) : nullptr;
    }

    std::vector<engine::Ref<MasterDataCatalog>> catalogs_;
    std::unordered_set<const MasterDataEntry*> registered_;
    std::vector<MasterDataEntryPtr> registeredEntries_;  // keeps the registered entries alive
    std::vector<Slot> slots_;                            // by RowType::Index
    std::shared_ptr<IMasterDataLoader> loader_;
    std::shared_ptr<IRepositoryFactory> factory_;
};

}  // namespace orvane
