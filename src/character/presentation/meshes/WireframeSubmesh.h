#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"

#include <tsl/ordered_set.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orvane {

// Adds a second sub-mesh of lines to a filter's shared mesh that draws every distinct edge of its
// triangles once. Builds at Start.
class WireframeSubmesh : public engine::MonoBehaviour {
public:
    struct EdgeHash {
        size_t operator()(const std::pair<int32_t, int32_t>& e) const {
            return std::hash<int64_t>()((static_cast<int64_t>(e.first) << 32) ^ static_cast<uint32_t>(e.second));
        }
    };
    // Edges as (smaller index, larger index), in the order first added.
    using EdgeSet = tsl::ordered_set<std::pair<int32_t, int32_t>, EdgeHash>;

    engine::Ref<engine::MeshFilter> Filter;

    void Start() override { Build(); }
    // Nothing without a filter or mesh, or when the mesh has no sub-mesh or already more than one.
    void Build();

    static void AddEdge(int32_t a, int32_t b, EdgeSet& edges);
    // Each edge's first then second index.
    static std::vector<int32_t> ToLineIndices(const EdgeSet& edges);

    static void DescribeFields(engine::Fields<WireframeSubmesh>& f) { f("Filter", &WireframeSubmesh::Filter); }
};

}  // namespace orvane
