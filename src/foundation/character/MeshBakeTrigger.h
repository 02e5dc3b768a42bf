#pragma once

#include "foundation/character/MeshSource.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <string_view>

namespace orvane {

// On a press of the space key, replaces the object's mesh source by a plain mesh renderer that
// holds a copy of its mesh and its material list, then removes itself and the source.
class MeshBakeTrigger : public engine::MonoBehaviour {
public:
    static constexpr std::string_view RefusedText = "MeshBakeTrigger: the mesh filter or mesh renderer could not be added";
    static constexpr std::string_view NoSourceText = "MeshBakeTrigger: no MeshSource on the object";

    engine::Ref<MeshSource> Source;

    void Start() override;
    void Update() override;
    void Bake();

    static void DescribeFields(engine::Fields<MeshBakeTrigger>&) {}
};

}  // namespace orvane
