#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "masterdata/framework/IRepositoryFactory.h"
#include "masterdata/framework/MasterDataTables.h"
#include "masterdata/framework/TableRepository.h"

namespace orvane {

// Resolves entries by type name among the master-data tables bound in MasterDataTables.cpp.
class RepositoryFactory final : public IRepositoryFactory {
public:
    // Removed from file names before the row type name is derived from them.
    static constexpr std::string_view FileNameMark = "mst_";
    static constexpr std::string_view RepositorySuffix = "Repository";

    std::unique_ptr<ITableRepository> Create(const MasterDataCatalog& catalog, const MasterDataEntry& entry,
                                             const RowType*& rowType) override;
    const RepositoryType* GetRepositoryType(const MasterDataCatalog& catalog, const MasterDataEntry& entry) override;
    const RowType* GetRowType(const MasterDataCatalog& catalog, const MasterDataEntry& entry) override;

    static const RowType* ResolveRowType(std::string_view typeNamespace, std::string_view name);
    static const RepositoryType* ResolveRepositoryType(std::string_view typeNamespace, std::string_view name);

    // Binds table T (a row type whose TableName is one of MasterDataTables::Names) to its repository.
    template <class T>
    void Bind() {
        BindTable(T::TableName, RowTypeOf<T>(), [] { return std::make_unique<TableRepository<T>>(); });
    }

private:
    void BindTable(std::string_view table, const RowType& rowType,
                   std::function<std::unique_ptr<ITableRepository>()> make);

    struct Types {
        std::unordered_map<std::string, const RowType*> rows;
        std::unordered_map<std::string, RepositoryType> repositories;
    };
    static Types& Storage();
    static const Types& Bound();
};

}  // namespace orvane
