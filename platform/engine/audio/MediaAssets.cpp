/*
 * Builds media objects from JSON description files and registers a loader for each kind with
 * AssetKinds. AudioClip, AudioMixer and VideoClip share MediaAssets::Load, which creates the
 * registered type and fills its serialized fields. Sprite and Mesh have loaders of their own,
 * because their data must pass through CreateOwned or the mesh setters. A file that cannot be used
 * throws std::runtime_error, which AssetFiles::OfKind turns into an error text; problems with
 * single fields of the other kinds are logged and the object is still returned, while a mesh is
 * strict about its data.
 */
#include "engine/audio/MediaAssets.h"

#include <stdexcept>
#include <typeindex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/AssetKinds.h"
#include "engine/content/JsonFile.h"
#include "engine/core/Debug.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/serialization/FieldValue.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/Serialization.h"
#include "engine/video/VideoClip.h"

namespace engine {

namespace {

// The description of a picture: its rectangle, pivot and scale, and the texture it cuts from (none:
// no pixels).
struct SpriteFile {
  // These defaults are what a file without "fields" gets: a 1 by 1 rectangle with a centred pivot
  // at 100 pixels per unit.
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  Ref<Texture2D> texture;

  static void DescribeFields(Fields<SpriteFile>& f) {
    f("rect", &SpriteFile::rect)("pivot", &SpriteFile::pivot)("pixelsPerUnit", &SpriteFile::pixelsPerUnit)(
        "texture", &SpriteFile::texture);
  }
};

std::shared_ptr<Object> LoadSprite(const std::filesystem::path& file) {
  const std::string where = file.string();
  JsonFile::Result json = JsonFile::Read(file);
  if (!json) throw std::runtime_error(json.error);
  const Json& doc = *json.value;
  if (!doc.is_object()) throw std::runtime_error(where + ": a Sprite file is an object");
  SpriteFile values;
  if (auto it = doc.find("fields"); it != doc.end()) {
    ReadContext ctx(where);
    ReadScope scope(ctx, "fields");
    // Values are read into a plain struct first, since the sprite is made from all of them in one
    // call.
    FieldValue<SpriteFile>::Read(*it, values, ctx);
    for (const auto& w : ctx.warnings) Debug::LogWarning(w);
    for (const auto& e : ctx.errors) Debug::LogError(e);
  }
  std::shared_ptr<Sprite> made;
  try {
    made = Sprite::CreateOwned(values.texture.get(), values.rect, values.pivot, values.pixelsPerUnit);
  } catch (const std::invalid_argument& e) {
    // CreateOwned reports unusable values as invalid_argument; rethrowing adds the file, which the
    // message would otherwise lack.
    throw std::runtime_error(where + ": " + e.what());
  }
  made->set_name(file.stem().string());
  // The file's stem is the fallback name; a "name" that is not a string is ignored instead of
  // failing the load.
  if (auto it = doc.find("name"); it != doc.end() && it->is_string()) made->set_name(it->get<std::string>());
  return made;
}

// Four, three or two numbers a point; anything else fails the load with where it was.
template <typename V, int N>
std::vector<V> ReadPoints(const Json& list, const std::string& where) {
  std::vector<V> points;
  if (!list.is_array()) throw std::runtime_error(where + ": a list of points");
  for (const Json& p : list) {
    // The size is checked before any element is read, so a point with a missing or an extra number
    // fails and is not padded or cut.
    if (!p.is_array() || p.size() != N) throw std::runtime_error(where + ": each point has " + std::to_string(N) + " numbers");
    float c[N];
    for (int i = 0; i < N; ++i) {
      if (!p[i].is_number()) throw std::runtime_error(where + ": each point has " + std::to_string(N) + " numbers");
      c[i] = p[i].get<float>();
    }
    // With if constexpr only the branch for this N is compiled, so V needs just the constructor
    // that takes N numbers.
    if constexpr (N == 4) points.emplace_back(c[0], c[1], c[2], c[3]);
    else if constexpr (N == 3) points.emplace_back(c[0], c[1], c[2]);
    else points.emplace_back(c[0], c[1]);
  }
  return points;
}

// A mesh file: "vertices" (x, y, z each), optional "normals", "tangents" (x, y, z, w) and "uv" (u, v) as long
// as the vertices, and
// "subMeshes", one list of triangle indices each. The bounds are made from the vertices.
std::shared_ptr<Object> LoadMesh(const std::filesystem::path& file) {
  const std::string where = file.string();
  JsonFile::Result json = JsonFile::Read(file);
  if (!json) throw std::runtime_error(json.error);
  const Json& doc = *json.value;
  if (!doc.is_object()) throw std::runtime_error(where + ": a Mesh file is an object");
  auto made = std::make_shared<Mesh>();
  made->set_name(file.stem().string());
  if (auto it = doc.find("name"); it != doc.end() && it->is_string()) made->set_name(it->get<std::string>());
  const auto fields = doc.find("fields");
  // A file without "fields" gives a named mesh with no geometry and skips the bounds step at the
  // end.
  if (fields == doc.end()) return made;
  if (!fields->is_object()) throw std::runtime_error(where + ": fields: an object");
  if (auto it = fields->find("vertices"); it != fields->end())
    made->SetVertices(ReadPoints<Vector3, 3>(*it, where + ": vertices"));
  // Compares against the vertices already set, so "vertices" has to be read before the lists
  // below. Four vertices with three normals fail the load.
  const auto sameCount = [&](std::size_t n, const char* what) {
    if (n != static_cast<std::size_t>(made->vertexCount()))
      throw std::runtime_error(where + ": " + what + ": one for each vertex");
  };
  if (auto it = fields->find("normals"); it != fields->end()) {
    auto normals = ReadPoints<Vector3, 3>(*it, where + ": normals");
    sameCount(normals.size(), "normals");
    made->SetNormals(normals);
  }
  if (auto it = fields->find("tangents"); it != fields->end()) {
    auto tangents = ReadPoints<Vector4, 4>(*it, where + ": tangents");
    sameCount(tangents.size(), "tangents");
    made->SetTangents(tangents);
  }
  if (auto it = fields->find("uv"); it != fields->end()) {
    auto uv = ReadPoints<Vector2, 2>(*it, where + ": uv");
    sameCount(uv.size(), "uv");
    made->SetUVs(0, uv);
  }
  if (auto it = fields->find("subMeshes"); it != fields->end()) {
    if (!it->is_array()) throw std::runtime_error(where + ": subMeshes: a list of index lists");
    // The count is set first because SetTriangles below addresses each submesh by its index.
    made->set_subMeshCount(static_cast<int32_t>(it->size()));
    for (std::size_t i = 0; i < it->size(); ++i) {
      const Json& list = (*it)[i];
      std::vector<int32_t> indices;
      if (!list.is_array()) throw std::runtime_error(where + ": subMeshes: a list of index lists");
      for (const Json& index : list) {
        // A number such as 1.0 is stored as floating point and is refused, so an index is never
        // rounded.
        if (!index.is_number_integer()) throw std::runtime_error(where + ": subMeshes: whole-number indices");
        indices.push_back(index.get<int32_t>());
      }
      // Indices are taken three at a time: 6 make two triangles, while 7 leave one over and fail
      // the load.
      if (indices.size() % 3 != 0) throw std::runtime_error(where + ": subMeshes: three indices a triangle");
      try {
        made->SetTriangles(indices, static_cast<int32_t>(i));
      } catch (const std::exception& e) {
        // Whatever SetTriangles rejects is reported with the file and the key it came from.
        throw std::runtime_error(where + ": subMeshes: " + e.what());
      }
    }
  }
  // Comes last, once the vertices are in place, because the file itself carries no bounds.
  made->RecalculateBounds();
  return made;
}

}  // namespace

std::shared_ptr<Object> MediaAssets::Load(const std::filesystem::path& file, const std::string& typeName) {
  const std::string where = file.string();
  JsonFile::Result json = JsonFile::Read(file);
  if (!json) throw std::runtime_error(json.error);
  const Json& doc = *json.value;
  if (!doc.is_object()) throw std::runtime_error(where + ": a " + typeName + " file is an object");
  // The type may be left out, but when present it must be a string equal to typeName, so a
  // VideoClip file is not read as an AudioClip.
  if (auto it = doc.find("type"); it != doc.end() && (!it->is_string() || it->get<std::string>() != typeName))
    throw std::runtime_error(where + ": type: the file holds no " + typeName);
  const TypeInfo* info = TypeRegistry::Find(typeName);
  // A type can be known to the registry and still have no create function, so both are checked
  // before the call.
  if (!info || !info->create) throw std::runtime_error(where + ": " + typeName + " is not a registered type");
  std::shared_ptr<Object> made = info->create();
  made->set_name(file.stem().string());
  if (auto it = doc.find("name"); it != doc.end() && it->is_string()) made->set_name(it->get<std::string>());
  ReadContext ctx(where);
  // Puts "fields" at the head of the path in reported problems, matching where the values sit in
  // the file.
  ctx.Push("fields");
  if (auto it = doc.find("fields"); it != doc.end()) Serialization::ReadFields(*made, *it, ctx);
  for (const auto& w : ctx.warnings) Debug::LogWarning(w);
  // Field errors do not stop the load; the caller gets the object with whatever could be read.
  for (const auto& e : ctx.errors) Debug::LogError(e);
  return made;
}

void MediaAssets::RegisterKinds() {
  auto kind = [](const char* name, std::type_index type) {
    const std::string typeName = name;
    // The lambda captures its own copy of the name, because the loader runs long after this
    // function has returned.
    AssetKinds::Register({typeName, type, [typeName](const std::filesystem::path& f) { return Load(f, typeName); }, {}});
  };
  kind("AudioClip", typeid(AudioClip));
  kind("AudioMixer", typeid(AudioMixer));
  kind("VideoClip", typeid(VideoClip));
  // These two loaders take only the path and, unlike Load, do not look at the file's "type".
  AssetKinds::Register({"Sprite", typeid(Sprite), LoadSprite, {}});
  AssetKinds::Register({"Mesh", typeid(Mesh), LoadMesh, {}});
}

}  // namespace engine
