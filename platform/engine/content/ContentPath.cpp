#include "engine/content/ContentPath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Application.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// What the open batches of this thread have looked up: canonical roots, folders found to be
// folders and no links, and the entries of the folders files were looked for in, each with its
// type as the folder listing gives it (left out when the listing does not tell).
struct BatchState {
  int open = 0;
  std::unordered_map<std::string, fs::path> roots;
  std::unordered_set<std::string> folders;
  std::unordered_map<std::string, std::unordered_map<std::string, unsigned char>> listings;
};
thread_local BatchState batch;

const std::unordered_map<std::string, unsigned char>& Listing(const std::string& folder) {
  auto [it, fresh] = batch.listings.try_emplace(folder);
  if (!fresh) return it->second;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir))
      if (entry->d_type != DT_UNKNOWN) it->second.emplace(entry->d_name, entry->d_type);
    ::closedir(dir);
  }
  return it->second;
}

// The canonical root: the batch's, or a new one made in `made`; null when it cannot be had.
const fs::path* CanonicalRoot(const fs::path& root, fs::path& made) {
  if (batch.open > 0)
    if (auto it = batch.roots.find(root.native()); it != batch.roots.end()) return &it->second;
  std::error_code ec;
  made = fs::weakly_canonical(root, ec);
  if (ec) return nullptr;
  if (batch.open > 0) return &batch.roots.emplace(root.native(), made).first->second;
  return &made;
}

// Whether `path` (absolute) exists and is no link; in a batch a folder is looked up once, and a
// file in the listing of its folder.
bool ExistsAndIsNoLink(const std::string& path, bool folder) {
  if (batch.open > 0) {
    if (folder && batch.folders.contains(path)) return true;
    if (!folder) {
      const size_t slash = path.rfind('/');
      const auto& listing = Listing(slash == 0 ? std::string("/") : path.substr(0, slash));
      if (auto it = listing.find(path.substr(slash + 1)); it != listing.end()) return it->second != DT_LNK;
    }
  }
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return false;
  if (folder && batch.open > 0 && S_ISDIR(st.st_mode)) batch.folders.insert(path);
  return true;
}

// Calls `fn` with each part of a relative name that names a step down (no empty parts, no ".").
template <class Fn>
void ForEachPart(std::string_view relative, Fn&& fn) {
  for (size_t at = 0; at <= relative.size();) {
    size_t end = relative.find('/', at);
    if (end == std::string_view::npos) end = relative.size();
    const std::string_view part = relative.substr(at, end - at);
    if (!part.empty() && part != ".") fn(part);
    at = end + 1;
  }
}

}  // namespace

std::optional<fs::path> ContentPath::Resolve(const fs::path& root, std::string_view relative) {
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
  if (relative.front() == '/') return std::nullopt;  // absolute
  size_t parts = 0;
  bool climbs = false;
  ForEachPart(relative, [&](std::string_view part) {
    climbs = climbs || part == "..";
    ++parts;
  });
  if (climbs) return std::nullopt;
  fs::path made;
  const fs::path* base = CanonicalRoot(root, made);
  if (!base) return std::nullopt;
  // Below the canonical root only the parts of `relative` can be links: while each part exists and
  // is none, the path is canonical as it stands.
  if (base->is_absolute()) {
    std::string full = base->native();
    bool canonical = true;
    size_t left = parts;
    ForEachPart(relative, [&](std::string_view part) {
      if (!canonical) return;
      if (full.back() != '/') full += '/';
      full += part;
      canonical = ExistsAndIsNoLink(full, --left > 0);
    });
    if (canonical) return parts > 0 ? std::optional<fs::path>(std::move(full)) : std::nullopt;  // the folder itself is no file
  }
  // Otherwise the whole path is resolved, and links may still lead out: compare the canonical
  // forms part by part.
  std::error_code ec;
  const fs::path full = fs::weakly_canonical(*base / fs::path(relative), ec);
  if (ec) return std::nullopt;
  auto b = base->begin(), f = full.begin();
  for (; b != base->end(); ++b, ++f)
    if (f == full.end() || *b != *f) return std::nullopt;
  if (f == full.end()) return std::nullopt;  // the folder itself is no file
  return full;
}

ContentPath::Batch::Batch() { ++batch.open; }

ContentPath::Batch::~Batch() {
  if (--batch.open > 0) return;
  batch.roots.clear();
  batch.folders.clear();
  batch.listings.clear();
}

fs::path ContentPath::Root() { return fs::path(Application::dataPath()); }

}  // namespace engine
