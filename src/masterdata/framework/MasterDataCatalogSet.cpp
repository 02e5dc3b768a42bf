/*
 * Registers the catalog set with the engine's type registry.
 */
#include "masterdata/framework/MasterDataCatalogSet.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

ENGINE_REGISTER_TYPE(MasterDataCatalogSet)

}  // namespace orvane
