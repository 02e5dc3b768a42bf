#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
template <class T>
class Fields;
class Renderer;
}

namespace orvane {

// How an occluder hides highlighted objects from their see-through silhouette.
enum class OccluderMode : int32_t {
    Stencil = 0,  // its renderers are drawn into the stencil
    Raycast = 1,  // its colliders are found by a cast between camera and object
};

// Marks an object (a wall, a prop) that hides highlighted objects' see-through silhouettes. It is
// registered with the highlight effects while enabled; its renderers are captured on enabling.
class HighlightOccluder : public engine::MonoBehaviour {
public:
    // A captured renderer and how many of its sub-meshes are drawn.
    struct MeshData {
        engine::Ref<engine::Renderer> renderer;
        int32_t subMeshCount = 1;
    };

    // Which of the two occluder materials draws it (0 the first, any other the second).
    int32_t maskStyle = 0;
    OccluderMode mode = OccluderMode::Stencil;
    std::vector<MeshData> meshData;
    std::vector<engine::Ref<engine::Renderer>> renderers;

    // Captures the renderers under the object (stencil mode) and registers the occluder.
    void Init();

    static void DescribeFields(engine::Fields<HighlightOccluder>& f);
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace orvane
