#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

// A mesh and its material list, held for a renderer that is made later.
class MeshSource : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Mesh> Mesh;
    std::vector<engine::Ref<engine::Material>> Materials;

    static void DescribeFields(engine::Fields<MeshSource>& f) {
        f("Mesh", &MeshSource::Mesh)("Materials", &MeshSource::Materials);
    }
};

}  // namespace orvane
