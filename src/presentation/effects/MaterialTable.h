#pragma once

#include "foundation/core/collections/TextToMaterialDictionary.h"

#include "engine/core/ScriptableObject.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The material cache's table: material name to material asset, in table order.
class MaterialTable : public engine::ScriptableObject {
public:
    TextToMaterialDictionary Materials;

    static void DescribeFields(engine::Fields<MaterialTable>& f) { f("Materials", &MaterialTable::Materials); }
};

}  // namespace orvane
