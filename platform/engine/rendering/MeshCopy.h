#pragma once

namespace engine {

class Mesh;

// Copies every vertex stream, the sub-meshes and the bounds of from into to (both readable).
void CopyMeshGeometry(const Mesh& from, Mesh& to);

}  // namespace engine
