#pragma once
#include <functional>
#include <memory>
#include <string>

#include "masterdata/framework/ITableRepository.h"
#include "masterdata/framework/MasterDataCatalog.h"
#include "masterdata/framework/RowType.h"

namespace orvane {

// A repository class of the master data: its full type name and how to make an empty one.
struct RepositoryType {
    std::string FullName;
    std::function<std::unique_ptr<ITableRepository>()> New;
};

// Turns a catalog entry into its row type and a new, empty repository.
class IRepositoryFactory {
public:
    virtual ~IRepositoryFactory() = default;
    // A new empty repository, or null (a warning is logged); rowType receives GetRowType's answer.
    virtual std::unique_ptr<ITableRepository> Create(const MasterDataCatalog& catalog, const MasterDataEntry& entry,
                                                     const RowType*& rowType) = 0;
    virtual const RepositoryType* GetRepositoryType(const MasterDataCatalog& catalog, const MasterDataEntry& entry) = 0;
    virtual const RowType* GetRowType(const MasterDataCatalog& catalog, const MasterDataEntry& entry) = 0;
};

}  // namespace orvane
