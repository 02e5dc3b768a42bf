#pragma once

#include "masterdata/framework/MasterDataCatalog.h"
#include "masterdata/framework/MasterDataRegistry.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <memory>

namespace orvane {

// Writes every SkillData row of its catalog to the log at start, through a registry of its own
// (separate from the master-data host's).
class SkillDataListing : public engine::MonoBehaviour {
public:
    engine::Ref<MasterDataCatalog> Catalog;
    std::shared_ptr<MasterDataRegistry> Registry;

    void Start() override;

    static void DescribeFields(engine::Fields<SkillDataListing>& f) { f("Catalog", &SkillDataListing::Catalog); }
};

}  // namespace orvane
