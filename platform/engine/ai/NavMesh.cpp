/*
 * Turns box and triangle sources into one single-tile Detour mesh and answers point, path, ray and
 * movement queries on it. All state sits in one NavState: Build stores sources and settings there,
 * and BuildNow flattens them to world triangles, adds the carving obstacles, runs Recast and
 * installs the result. Queries get the mesh through Ready, which first runs a rebuild that
 * MarkCarvingDirty has asked for, so a query can replace the mesh. Most queries then snap their
 * start point to a polygon with Nearest before asking Detour. Nothing here takes a lock.
 */
#include "engine/ai/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>

#include "engine/ai/NavMeshObstacle.h"
#include "engine/ai/NavMeshSceneSources.h"
#include "engine/ai/detail/NavMeshData.h"
#include "engine/ai/detail/NavWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Caps both the polygons and the corners of one path. A longer route is cut off, and CalculatePath
// then reports it as partial because its last polygon is not the target's.
constexpr int kMaxPolys = 512;
constexpr unsigned char kWalkable = RC_WALKABLE_AREA;

struct NavData {
  dtNavMesh* nav = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  ~NavData() {
    // The query refers to the mesh, so it goes first. Both calls accept null, which matters when
    // InstallMesh gives up halfway.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(nav);
  }
};

// A build's whole input (settings, triangles, carved cylinders) as bytes, and the Detour data it gave.
// A scene entered again builds from the same input, so its mesh is taken from here.
struct CachedBuild {
  std::vector<unsigned char> input;
  std::vector<unsigned char> data;
};
constexpr size_t kCachedBuilds = 4;

template <class T>
void AppendBytes(std::vector<unsigned char>& out, const T* values, size_t count) {
  // Copies the raw bytes, so T must be a plain type without padding; stray padding bytes would
  // make equal inputs compare as different.
  const auto* bytes = reinterpret_cast<const unsigned char*>(values);
  out.insert(out.end(), bytes, bytes + count * sizeof(T));
}

struct NavState {
  std::unique_ptr<NavData> mesh;
  std::deque<CachedBuild> cache;
  std::vector<NavMeshBuildSource> sources;
  NavMeshBuildSettings settings;
  std::function<std::vector<NavMeshBuildSource>()> collector;
  // Set when carving changed; the next Ready call rebuilds from the stored sources and settings.
  bool dirty = false;
  // Counts each BuildNow run, including failed ones and those answered from the cache, so reused
  // is a part of this number.
  int builds = 0;
  int reused = 0;
};

NavState& navState() {
  // Allocated once and not freed, so code that runs during program exit can still reach it
  // whatever the order of static destruction.
  static NavState* s = new NavState();
  return *s;
}

void AppendTriangles(const NavMeshBuildSource& s, std::vector<float>& verts, std::vector<int>& tris) {
  // Indices in a source start at 0, but all sources share one vertex array. After one box has
  // added 8 vertices (24 floats), base is 24 / 3 = 8 for the next source.
  const int base = static_cast<int>(verts.size() / 3);
  auto push = [&](const Vector3& local) {
    const Vector3 w = s.transform.MultiplyPoint3x4(local);
    verts.insert(verts.end(), {w.x, w.y, w.z});
  };
  if (s.shape == NavMeshBuildSource::Shape::Box) {
    const Vector3 h = s.size * 0.5f;
    // Bits 0, 1 and 2 of i choose the sign of x, y and z. For size (2, 4, 6), h is (1, 2, 3) and
    // corner 5 (binary 101) is (1, -2, 3). The face table depends on this numbering.
    for (int i = 0; i < 8; ++i) push(Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
    // Counter-clockwise seen from outside (Recast treats triangles facing up as walkable).
    static const int faces[12][3] = {{2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4}, {0, 4, 6}, {0, 6, 2},
                                     {1, 3, 7}, {1, 7, 5}, {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
    for (auto& f : faces) tris.insert(tris.end(), {base + f[0], base + f[1], base + f[2]});
    return;
  }
  for (const Vector3& v : s.vertices) push(v);
  // The i + 2 test drops an incomplete triangle at the end: 7 indices give two triangles and the
  // last index is ignored.
  for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
    const int a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
    const int n = static_cast<int>(s.vertices.size());
    // Skips a triangle with an index outside this source's vertices. Without this it could read
    // past the array or join up with another source's vertices.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    tris.insert(tris.end(), {base + a, base + b, base + c});
  }
}

// Makes the running mesh from Detour data (copied: the mesh frees its own).
bool InstallMesh(const std::vector<unsigned char>& bytes) {
  // Detour releases tile data with dtFree, so the block must come from dtAlloc; the vector's own
  // memory can't be handed over.
  auto* data = static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM));
  if (!data) return false;
  std::memcpy(data, bytes.data(), bytes.size());
  auto mesh = std::make_unique<NavData>();
  mesh->nav = dtAllocNavMesh();
  // With DT_TILE_FREE_DATA the mesh owns the block only once init succeeds. On failure it is still
  // ours and is freed here; after success, destroying the NavData releases it.
  if (dtStatusFailed(mesh->nav->init(data, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA))) {
    dtFree(data);
    return false;
  }
  mesh->query = dtAllocNavMeshQuery();
  // The second argument is the size of the search node pool, which bounds how much of the mesh one
  // path search can explore.
  if (dtStatusFailed(mesh->query->init(mesh->nav, 2048))) return false;
  // The filter accepts polygons sharing a bit with these flags, so it must agree with the flags
  // BuildNow gives to walkable polygons.
  mesh->filter.setIncludeFlags(detail::kWalkablePolyFlags);
  navState().mesh = std::move(mesh);
  return true;
}

bool BuildNow() {
  NavState& st = navState();
  // The old mesh goes before anything can fail, so a failed build leaves no mesh rather than an
  // outdated one. Clearing dirty here also keeps Ready from repeating a failing build on each
  // query.
  st.mesh.reset();
  st.dirty = false;
  ++st.builds;
  const NavMeshBuildSettings& s = st.settings;
  std::vector<float> verts;
  std::vector<int> tris;
  for (const auto& src : st.sources) AppendTriangles(src, verts, tris);
  if (tris.empty()) return false;
  const int nverts = static_cast<int>(verts.size() / 3), ntris = static_cast<int>(tris.size() / 3);

  // Carving obstacles cut their capsule, widened by the agent radius, out of the walkable area.
  std::vector<float> carves;
  // Uses the obstacles' carving state as their last Step left it, and their transform as it is
  // now.
  for (const NavMeshObstacle* o : detail::NavWorld::Get().obstacles) {
    if (!o->Carves()) continue;
    const Vector3 c = o->transformPtr()->TransformPoint(o->center());
    const float h = std::max(o->height(), 0.1f);
    // Five floats per obstacle: the centre of the cylinder's base, its radius and its height. A
    // centre at y = 1 with height 2 gives a base at y = 0. The marking loop below steps by the
    // same five.
    carves.insert(carves.end(), {c.x, c.y - h * 0.5f, c.z, o->radius() + s.agentRadius, h});
  }
  std::vector<unsigned char> input;
  const float agent[] = {s.agentRadius, s.agentHeight, s.agentSlope, s.agentClimb, s.voxelSize};
  // The counts keep the key unambiguous: without them, the same bytes divided differently between
  // vertices, triangles and carves would look equal.
  const size_t counts[] = {verts.size(), tris.size(), carves.size()};
  AppendBytes(input, agent, std::size(agent));
  AppendBytes(input, counts, std::size(counts));
  AppendBytes(input, verts.data(), verts.size());
  AppendBytes(input, tris.data(), tris.size());
  AppendBytes(input, carves.data(), carves.size());
  // Looks for an exact byte match. A hit moves to the front, so the back of the queue holds the
  // entry used longest ago, which is the one dropped when the cache is full.
  for (auto it = st.cache.begin(); it != st.cache.end(); ++it) {
    if (it->input != input) continue;
    // Taken out before the erase, which destroys the element and invalidates the iterator; the
    // loop is left right after.
    CachedBuild hit = std::move(*it);
    st.cache.erase(it);
    st.cache.push_front(std::move(hit));
    ++st.reused;
    return InstallMesh(st.cache.front().data);
  }

  rcContext ctx(false);
  rcConfig cfg{};
  cfg.cs = s.voxelSize;
  cfg.ch = s.voxelSize * 0.5f;
  cfg.walkableSlopeAngle = s.agentSlope;
  // Recast wants these limits in whole cells, rounded to the strict side: height and radius up,
  // climb down. With voxelSize 0.25, ch is 0.125, so height 1.9 becomes ceil(15.2) = 16, climb 0.7
  // becomes floor(5.6) = 5 and radius 0.6 becomes ceil(2.4) = 3.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  // The grid covers all vertices, including those of sources whose triangles were skipped.
  rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcHeightfield* hf = rcAllocHeightfield();
  rcCompactHeightfield* chf = rcAllocCompactHeightfield();
  rcContourSet* cset = rcAllocContourSet();
  rcPolyMesh* pmesh = rcAllocPolyMesh();
  rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
  // Must run on each way out from here on, as these Recast objects are plain pointers.
  auto cleanup = [&] {
    rcFreeHeightField(hf);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  };
  // Zero is Recast's null area. Marking only sets triangles within the slope limit, so steeper
  // ones stay at zero yet are still rasterized and block the space they fill.
  std::vector<unsigned char> areas(ntris, 0);
  bool ok = rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
  if (ok) {
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, areas.data());
    ok = rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *hf, cfg.walkableClimb);
  }
  if (ok) {
    // This filter can make low steps walkable again, while the next two take away ledges and spots
    // with too little headroom. Those run later so that their verdict stands.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
    ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf) &&
         rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
  }
  if (ok) {
    // Carving comes after erosion because its radius already includes the agent's; done before,
    // the hole would grow by that radius twice. It must also precede the distance field and
    // regions, which are built from the areas left walkable.
    for (size_t i = 0; i < carves.size(); i += 5)
      rcMarkCylinderArea(&ctx, &carves[i], carves[i + 3], carves[i + 4], RC_NULL_AREA, *chf);
    ok = rcBuildDistanceField(&ctx, *chf) && rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
         rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) &&
         rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) &&
         rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
  }
  // Recast can succeed and still give no polygons, for example when each surface is too steep or
  // carved away.
  if (!ok || pmesh->npolys == 0) {
    cleanup();
    return false;
  }
  // Detour's filter tests flags, not areas, so the walkable area is translated here. A polygon
  // left with flags 0 is refused by the filter.
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == kWalkable ? detail::kWalkablePolyFlags : 0;

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // These three are in world units, unlike the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  ok = dtCreateNavMeshData(&params, &data, &dataSize);
  // dtCreateNavMeshData has written its own block by now, so the Recast objects can go whether or
  // not it succeeded.
  cleanup();
  if (!ok) return false;
  CachedBuild built{std::move(input), std::vector<unsigned char>(data, data + dataSize)};
  dtFree(data);
  // Installed before it is cached, so only data that gave a working mesh is kept. Failed builds
  // are not remembered and run in full again.
  if (!InstallMesh(built.data)) return false;
  st.cache.push_front(std::move(built));
  if (st.cache.size() > kCachedBuilds) st.cache.pop_back();
  return true;
}

// Any number of MarkCarvingDirty calls between two queries cost one rebuild. The result is null
// without a mesh, and the pointer holds only until the next build or Clear.
NavData* Ready() {
  NavState& st = navState();
  if (st.dirty) BuildNow();
  return st.mesh.get();
}

// Relies on x, y and z lying next to each other as floats, since Detour reads three values from
// the pointer.
const float* F(const Vector3& v) { return &v.x; }

bool Nearest(NavData* m, const Vector3& p, const Vector3& extents, dtPolyRef& ref, Vector3& out) {
  ref = 0;
  float pt[3];
  // Detour reports success even when no polygon lies in the search box and leaves ref at 0, so
  // both are tested. The extents are half sizes, and out is written only on success.
  if (dtStatusFailed(m->query->findNearestPoly(F(p), F(extents), &m->filter, &ref, pt)) || !ref) return false;
  out = Vector3(pt[0], pt[1], pt[2]);
  return true;
}

}  // namespace

// Can trigger a pending rebuild, and the pointer dies with the mesh, so callers should fetch it
// anew rather than keep it.
const dtNavMesh* detail::BuiltNavMesh() {
  NavData* m = Ready();
  return m ? m->nav : nullptr;
}

NavMeshBuildSource NavMeshBuildSource::Box(const Vector3& center, const Vector3& size, const Quaternion& rotation) {
  NavMeshBuildSource s;
  s.shape = Shape::Box;
  s.size = size;
  s.transform = Matrix4x4::TRS(center, rotation, Vector3(1, 1, 1));
  return s;
}

bool NavMesh::Build(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings) {
  NavState& st = navState();
  // Stored before building, since carving rebuilds start from these copies. They stay after a
  // failure too, so a later obstacle change can try again.
  st.sources = sources;
  st.settings = settings;
  if (!BuildNow()) {
    Debug::LogError("NavMesh: the build sources give no walkable surface");
    return false;
  }
  return true;
}

bool NavMesh::BuildFromScene(const NavMeshBuildSettings& settings) {
  NavState& st = navState();
  // An empty std::function tests false, so installing an empty collector brings back the default.
  return Build(st.collector ? st.collector() : NavMeshSceneSources::Collect(), settings);
}

void NavMesh::SetSceneSourceCollector(std::function<std::vector<NavMeshBuildSource>()> collector) {
  navState().collector = std::move(collector);
}

// Empties the sources as well, which turns MarkCarvingDirty into a no-op until the next Build. The
// build cache, settings, collector and counters stay.
void NavMesh::Clear() {
  navState().mesh.reset();
  navState().sources.clear();
  navState().dirty = false;
}

bool NavMesh::HasMesh() { return Ready() != nullptr; }

void NavMesh::MarkCarvingDirty() {
  if (!navState().sources.empty()) navState().dirty = true;
}

const NavMeshBuildSettings& NavMesh::settings() { return navState().settings; }
int NavMesh::buildCount() { return navState().builds; }
int NavMesh::reusedBuildCount() { return navState().reused; }

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int /*areaMask*/) {
  hit = NavMeshHit{};
  NavData* m = Ready();
  // Written as a negation so that a NaN distance is refused too.
  if (!m || !(maxDistance > 0)) return false;
  dtPolyRef ref;
  Vector3 p;
  if (!Nearest(m, source, Vector3(maxDistance, maxDistance, maxDistance), ref, p)) return false;
  const float d = Vector3::Distance(source, p);
  // The search box reaches further at its corners than maxDistance. With a limit of 1, a point
  // offset by (0.9, 0, 0.9) is inside the box but about 1.27 away, so it is refused here.
  if (d > maxDistance) return false;
  hit.position = p;
  hit.normal = Vector3::up();
  hit.distance = d;
  hit.mask = 1;
  hit.hit = true;
  return true;
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int /*areaMask*/, NavMeshPath& path) {
  // Cleared first, so each failing return leaves the caller with an empty path.
  path.ClearCorners();
  NavData* m = Ready();
  if (!m) return false;
  const Vector3 ext(2.0f, 4.0f, 2.0f);
  dtPolyRef startRef, endRef;
  Vector3 start, end;
  if (!Nearest(m, source, ext, startRef, start) || !Nearest(m, target, ext, endRef, end)) return false;
  dtPolyRef polys[kMaxPolys];
  int npolys = 0;
  const dtStatus st = m->query->findPath(startRef, endRef, F(start), F(end), &m->filter, polys, &npolys, kMaxPolys);
  if (dtStatusFailed(st) || npolys == 0) return false;
  Vector3 last = end;
  // When the target can't be reached, Detour returns the route to the polygon nearest to it. The
  // path then ends at the point of that polygon closest to the target.
  const bool partial = polys[npolys - 1] != endRef || dtStatusDetail(st, DT_PARTIAL_RESULT);
  if (partial) m->query->closestPointOnPoly(polys[npolys - 1], F(end), &last.x, nullptr);
  float straight[kMaxPolys * 3];
  int ncorners = 0;
  // Pulls the polygon corridor tight into corner points, with the start and end points among them.
  m->query->findStraightPath(F(start), F(last), polys, npolys, straight, nullptr, nullptr, &ncorners, kMaxPolys);
  std::vector<Vector3> corners;
  for (int i = 0; i < ncorners; ++i) corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
  if (corners.empty()) return false;
  path.Set(std::move(corners), partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete);
  return true;
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int /*areaMask*/) {
  hit = NavMeshHit{};
  NavData* m = Ready();
  if (!m) return false;
  dtPolyRef startRef;
  Vector3 start;
  // A source with no mesh nearby counts as blocked on the spot.
  if (!Nearest(m, source, Vector3(2.0f, 4.0f, 2.0f), startRef, start)) {
    hit.position = source;
    hit.hit = true;
    return true;
  }
  float t = 0;
  float normal[3] = {0, 0, 0};
  dtPolyRef polys[kMaxPolys];
  int npolys = 0;
  m->query->raycast(startRef, F(start), F(target), &m->filter, &t, normal, polys, &npolys, kMaxPolys);
  // Detour sets t to a huge value when nothing blocks the ray; otherwise it is the fraction
  // travelled. From (0, 0, 0) to (10, 0, 0) with t = 0.25 the hit is at (2.5, 0, 0), distance 2.5.
  // Distances run from the snapped start, not from source.
  if (t > 1.0f) {  // reached the target
    hit.position = target;
    hit.distance = Vector3::Distance(start, target);
    return false;
  }
  hit.position = Vector3::Lerp(start, target, t);
  hit.normal = Vector3(normal[0], normal[1], normal[2]);
  hit.distance = Vector3::Distance(start, hit.position);
  hit.hit = true;
  return true;
}

bool NavMesh::NearestPoint(const Vector3& p, const Vector3& extents, Vector3& out) {
  NavData* m = Ready();
  dtPolyRef ref;
  return m && Nearest(m, p, extents, ref, out);
}

Vector3 NavMesh::MoveAlongSurface(const Vector3& from, const Vector3& to) {
  NavData* m = Ready();
  // Without a mesh, or with none near from, the move is not constrained and the target comes back
  // unchanged.
  if (!m) return to;
  dtPolyRef startRef;
  Vector3 start;
  if (!Nearest(m, from, Vector3(1.0f, 2.0f, 1.0f), startRef, start)) return to;
  float result[3];
  dtPolyRef visited[16];
  int nvisited = 0;
  if (dtStatusFailed(m->query->moveAlongSurface(startRef, F(start), F(to), &m->filter, result, visited, &nvisited, 16)))
    return to;
  Vector3 out(result[0], result[1], result[2]);
  // moveAlongSurface keeps to the mesh sideways but doesn't set the height, so y is read from the
  // last polygon visited, where the move ended.
  if (nvisited > 0) {
    float h = 0;
    if (dtStatusSucceed(m->query->getPolyHeight(visited[nvisited - 1], result, &h))) out.y = h;
  }
  return out;
}

}  // namespace engine
