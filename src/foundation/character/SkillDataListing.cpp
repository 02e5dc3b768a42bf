/*
 * Logs the skill rows of one catalog at start. It builds a private registry, registers the catalog
 * as its source and then reads the table back through it, with a warning when either is absent.
 */
#include "foundation/character/SkillDataListing.h"

#include "masterdata/framework/MasterDataLoader.h"
#include "masterdata/framework/RepositoryFactory.h"
#include "masterdata/tables/SkillData.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void SkillDataListing::Start() {
    // Created before the catalog test, so Registry is set even when the method returns early.
    Registry = std::make_shared<MasterDataRegistry>(std::make_shared<MasterDataLoader>(),
                                                    std::make_shared<RepositoryFactory>());
    if (!Catalog) {
        engine::Debug::LogWarning("SkillDataListing: no catalog set", this);
        return;
    }
    Registry->RegisterSource(Catalog);
    const auto rows = Registry->GetAll<SkillData>();
    // Covers a missing table only; a table without rows logs nothing.
    if (!rows) {
        engine::Debug::LogWarning("SkillDataListing: the catalog holds no SkillData table", this);
        return;
    }
    for (const SkillData& row : *rows)
        engine::Debug::LogFormat("SkillData: {} class {} category {}", SkillData::Text(row->Name()), row.ClassName(),
                                 row.CategoryName());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SkillDataListing, SkillDataListing)
