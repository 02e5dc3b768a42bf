/*
 * Carries a header number, a label, a variant number and lists of ids, names and sounds as public
 * members with no logic of their own. DescribeFields pairs each member with a string key for the
 * engine's serialization, so a new member needs an entry there as well. Nothing here checks list
 * lengths or contents.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/serialization/Fields.h"
#include "sound/SoundEvent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// A scene's data lists, filled from its serialized data; every list starts empty.
class SceneListAsset : public engine::ScriptableObject {
public:
    static constexpr std::string_view DefaultLabel = "SceneList";

    int32_t Header = 0;
    // The braces matter: std::string takes a string_view only through an explicit constructor, so
    // initializing with = would not compile.
    std::string Label{DefaultLabel};
    int32_t Variant = 0;
    std::vector<int32_t> IdsA, IdsB, IdsC, IdsD;
    std::vector<std::string> NamesA, NamesB;
    std::vector<int32_t> IdsE;
    std::vector<std::string> NamesC;
    // 64-bit, unlike the other id lists; passing an entry through int32_t would cut large ids.
    std::vector<int64_t> CharacterIds;
    // The PairIds and PairNames lists are separate vectors whose lengths nothing here keeps equal,
    // so check both before sharing an index.
    std::vector<int32_t> PairIdsA;
    std::vector<std::string> PairNamesA;
    std::vector<int32_t> PairIdsB;
    std::vector<std::string> PairNamesB;
    std::vector<int32_t> PairIdsC;
    std::vector<std::string> PairNamesC;
    std::vector<engine::Ref<sound::SoundEvent>> Sounds;

    static void DescribeFields(engine::Fields<SceneListAsset>& f) {
        f("Header", &SceneListAsset::Header)("Label", &SceneListAsset::Label)("Variant", &SceneListAsset::Variant)(
            "IdsA", &SceneListAsset::IdsA)("IdsB", &SceneListAsset::IdsB)("IdsC", &SceneListAsset::IdsC)(
            "IdsD", &SceneListAsset::IdsD)("NamesA", &SceneListAsset::NamesA)("NamesB", &SceneListAsset::NamesB)(
            "IdsE", &SceneListAsset::IdsE)("NamesC", &SceneListAsset::NamesC)(
            "CharacterIds", &SceneListAsset::CharacterIds)("PairIdsA", &SceneListAsset::PairIdsA)(
            "PairNamesA", &SceneListAsset::PairNamesA)("PairIdsB", &SceneListAsset::PairIdsB)(
            "PairNamesB", &SceneListAsset::PairNamesB)("PairIdsC", &SceneListAsset::PairIdsC)(
            "PairNamesC", &SceneListAsset::PairNamesC)("Sounds", &SceneListAsset::Sounds);
    }
};

}  // namespace orvane
