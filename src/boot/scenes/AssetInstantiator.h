#pragma once

#include "addressables/AssetReference.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/FixedArrayValue.h"
#include "task/Task.h"

#include <array>

namespace orvane {

// Instantiates prefab assets under a parent through Addressables.
class AssetInstantiator : public engine::MonoBehaviour {
public:
    std::array<addressables::AssetReference, 4> GroupAssets;
    addressables::AssetReference SingleAsset;
    engine::Ref<engine::GameObject> Parent;

    // The four group assets in order, each after the one before has been instantiated.
    void InstantiateGroup();
    void InstantiateSingle();

    static void DescribeFields(engine::Fields<AssetInstantiator>& f) {
        f("GroupAssets", &AssetInstantiator::GroupAssets)("SingleAsset", &AssetInstantiator::SingleAsset)(
            "Parent", &AssetInstantiator::Parent);
    }

private:
    // Instantiates the reference at the origin under the parent; a failed instantiation throws.
    task::Task<void> InstantiateAsync(addressables::AssetReference& reference);
    task::Task<void> InstantiateGroupAsync();
};

}  // namespace orvane
