#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "foundation/core/services/Singleton.h"
#include "masterdata/framework/MasterDataCatalogSet.h"
#include "masterdata/framework/MasterDataRegistry.h"

namespace orvane {

// The game's read-only database: registers the catalogs of its catalog set when it initialises
// and answers typed reads by row type. Without a registry (before initialisation, after release)
// every read reports a missing table.
class MasterDataHost : public Singleton<MasterDataHost> {
public:
    static constexpr const char* ObjectName = "MasterDataHost";
    // Address of the bundled catalog set in the asset catalog.
    static constexpr const char* CatalogSetAddress = "MasterData/CatalogSet";

    // A new host on a hidden object, its catalog set stored after it woke.
    static engine::Ref<MasterDataHost> Create(const engine::Ref<MasterDataCatalogSet>& catalogSet);

    // Replace the registry's loader or factory (later registrations use them); nothing without a registry.
    void SetLoader(std::shared_ptr<IMasterDataLoader> loader);
    void SetFactory(std::shared_ptr<IRepositoryFactory> factory);
    void RegisterSource(const engine::Ref<MasterDataCatalog>& catalog);
    void LoadByName(std::string_view name);

    template <class T>
    T Get(int64_t key) const {
        return registry_ ? registry_->Get<T>(key) : T();
    }
    template <class T>
    std::shared_ptr<const std::vector<T>> GetAll() const {
        return registry_ ? registry_->GetAll<T>() : nullptr;
    }
    template <class T>
    bool Contains(int32_t key) const {
        return registry_ && registry_->Contains<T>(key);
    }
    template <class T>
    T Find(const RowPredicate<T>& predicate) const {
        return registry_ ? registry_->Find<T>(predicate) : T();
    }
    template <class T>
    std::optional<std::vector<T>> FindAll(const RowPredicate<T>& predicate) const {
        return registry_ ? registry_->FindAll<T>(predicate) : std::nullopt;
    }

    const engine::Ref<MasterDataCatalogSet>& CatalogSet() const { return catalogSet_; }
    void SetCatalogSet(const engine::Ref<MasterDataCatalogSet>& catalogSet) { catalogSet_ = catalogSet; }
    // The registry, or null before initialisation and after release.
    MasterDataRegistry* Registry() const { return registry_.get(); }

    // The initialisation hook: a new registry over a new loader and factory, then every catalog of the set.
    void Initialize();
    // The release hook: clears the registry and drops it.
    void Dispose();

    static void DescribeFields(engine::Fields<MasterDataHost>& f) { f("catalogSet", &MasterDataHost::catalogSet_); }

protected:
    void OnInitialize() override { Initialize(); }
    void OnRelease() override { Dispose(); }

private:
    std::unique_ptr<MasterDataRegistry> registry_;
    engine::Ref<MasterDataCatalogSet> catalogSet_;
};

}  // namespace orvane
