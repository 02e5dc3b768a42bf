#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/serialization/Fields.h"
#include "masterdata/framework/MasterDataCatalog.h"

namespace orvane {

// The catalogs the master-data host registers when it initialises, in order.
class MasterDataCatalogSet : public engine::ScriptableObject {
public:
    std::vector<engine::Ref<MasterDataCatalog>> Catalogs;

    static void DescribeFields(engine::Fields<MasterDataCatalogSet>& f) {
        f("Catalogs", &MasterDataCatalogSet::Catalogs);
    }
};

}  // namespace orvane
