/*
 * Loads assets by extensionless path and caches them under the path string as given. Load reads at
 * once on a cache miss; LoadAsync only queues a request, which a PreUpdate hook later completes
 * through the same Load. UnloadAsset marks an asset destroyed and parks it until the FrameEnd hook
 * drops it. Both load functions install the hooks on first use, and all of them share one State.
 */
#include "engine/content/Resources.h"
#include "engine/content/ResourcesReset.h"

#include <unordered_map>
#include <vector>

#include "engine/content/AssetFiles.h"
#include "engine/content/ContentPath.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
struct Pending {
  std::shared_ptr<ResourceRequest> request;
  std::string path;
  int frame;
};

struct State {
  std::unordered_map<std::string, std::shared_ptr<Object>> loaded;
  std::vector<Pending> pending;
  std::vector<std::shared_ptr<Object>> unloaded;  // freed at the end of the frame
  std::vector<std::shared_ptr<Object>> retired;   // loaded before a test reset
  bool hooked = false;
};

State& state() {
  static auto* s = new State();
  return *s;
}

void Hook() {
  State& s = state();
  if (s.hooked) return;
  s.hooked = true;
  Player::AddHook(Player::Phase::PreUpdate, [] {
    auto& st = state();
    std::vector<Pending> ready, keep;
    // A request made in frame 10 stays queued while frameCount() is 10 and is ready at 11. The
    // queue is put back before anything loads, so a LoadAsync made during completion lands in the
    // new queue and is not lost.
    for (auto& p : st.pending) (p.frame < Time::frameCount() ? ready : keep).push_back(std::move(p));
    st.pending = std::move(keep);
    for (auto& p : ready) {
      p.request->SetAsset(Resources::Load(p.path));
      p.request->Complete();
    }
  });
  Player::AddHook(Player::Phase::FrameEnd, [] { state().unloaded.clear(); });
}

// The file of a resources path: the one file in its folder whose name without extension matches.
std::optional<fs::path> Find(std::string_view path) {
  const std::string rel = std::string(Resources::kFolder) + "/" + std::string(path);
  auto base = ContentPath::InContent(rel);
  if (!base) return std::nullopt;
  std::error_code ec;
  const fs::path dir = base->parent_path();
  // The last path part is compared whole with each stem, so "a.b" matches a.b.json, while "a.json"
  // does not match a.json.
  const std::string stem = base->filename().string();
  std::optional<fs::path> found;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().stem().string() != stem) continue;
    if (!found || it->path() < *found) found = it->path();  // the same file whatever the listing order
  }
  if (!found) return std::nullopt;
  // The file itself must stay inside the content folder too (links).
  return ContentPath::Resolve(ContentPath::Root(), fs::relative(*found, ContentPath::Root(), ec).string());
}
}  // namespace

Ref<Object> Resources::Load(std::string_view path) {
  Hook();
  State& s = state();
  const std::string key(path);
  // A destroyed asset counts as a miss: it is read again and its entry replaced.
  if (auto it = s.loaded.find(key); it != s.loaded.end() && it->second->alive()) return Ref<Object>(it->second.get());
  auto file = Find(path);
  if (!file) return {};
  AssetFiles::Loaded r = AssetFiles::Any(*file);
  for (const auto& w : r.warnings) Debug::LogWarning(w);
  for (const auto& e : r.problems) Debug::LogError(e);
  if (!r.asset) {
    Debug::LogError(r.error);
    return {};
  }
  // Taken before the move below, which empties r.asset.
  Ref<Object> ref(r.asset.get());
  s.loaded[key] = std::move(r.asset);
  return ref;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
  Hook();
  auto req = std::make_shared<ResourceRequest>();
  state().pending.push_back({req, std::string(path), Time::frameCount()});
  return req;
}

void ResourcesReset::ResetForTests() {
  State& s = state();
  // Moving the owners here keeps the old assets alive once the cache is cleared.
  for (auto& [path, asset] : s.loaded) s.retired.push_back(std::move(asset));
  s.loaded.clear();
  s.pending.clear();
}

void Resources::UnloadAsset(Object* asset) {
  if (!asset) return;
  if (dynamic_cast<GameObject*>(asset)) {
    Debug::LogError("UnloadAsset may only be used on individual assets and can not be used on GameObject's / Components / AssetBundles or GameManagers");
    return;
  }
  State& s = state();
  // The cache is keyed by path, so the asset is searched by pointer; one that is not in the cache
  // is left untouched.
  for (auto it = s.loaded.begin(); it != s.loaded.end(); ++it) {
    if (it->second.get() != asset) continue;
    asset->MarkDestroyed();
    s.unloaded.push_back(std::move(it->second));
    s.loaded.erase(it);
    return;
  }
}

}  // namespace engine
