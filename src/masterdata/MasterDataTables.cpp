#include "masterdata/MasterDataTables.h"

#include "masterdata/BodyData.h"
#include "masterdata/RepositoryFactory.h"

namespace orvane {

// One line per table whose row type is built.
void MasterDataTables::RegisterAll(RepositoryFactory& factory) {
    factory.Bind<BodyData>();
}

}  // namespace orvane
