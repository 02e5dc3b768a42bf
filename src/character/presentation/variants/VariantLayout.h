/*
 * Serializes, as an asset, a list that pairs a variant with the names of scene objects.
 */
#pragma once

#include "character/presentation/variants/SceneVariant.h"

#include "engine/core/ScriptableObject.h"
#include "engine/serialization/Fields.h"

#include <string>
#include <vector>

namespace orvane {

// Which scene objects, by name, are active in which variant.
class VariantLayout : public engine::ScriptableObject {
public:
    struct Entry {
        SceneVariant Variant{};
        std::vector<std::string> Names;

        static void DescribeFields(engine::Fields<Entry>& f) { f("Variant", &Entry::Variant)("Names", &Entry::Names); }
    };

    // An object active in several variants is named once under each, for example in an entry for 1
    // and one for 3.
    std::vector<Entry> Entries;

    static void DescribeFields(engine::Fields<VariantLayout>& f) { f("Entries", &VariantLayout::Entries); }
};

}  // namespace orvane
