#include "engine/content/ContentPath.h"

#include <sys/stat.h>

#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Application.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// What the open batches of this thread have looked up: canonical roots, and folders found to be
// folders and no links.
struct BatchState {
  int open = 0;
  std::unordered_map<std::string, fs::path> roots;
  std::unordered_set<std::string> folders;
};
thread_local BatchState batch;

std::optional<fs::path> CanonicalRoot(const fs::path& root) {
  if (batch.open > 0)
    if (auto it = batch.roots.find(root.native()); it != batch.roots.end()) return it->second;
  std::error_code ec;
  fs::path base = fs::weakly_canonical(root, ec);
  if (ec) return std::nullopt;
  if (batch.open > 0) batch.roots.emplace(root.native(), base);
  return base;
}

// Whether `path` exists and is no link; a folder is looked up once per batch.
bool ExistsAndIsNoLink(const fs::path& path, bool folder) {
  if (folder && batch.open > 0 && batch.folders.contains(path.native())) return true;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return false;
  if (folder && batch.open > 0 && S_ISDIR(st.st_mode)) batch.folders.insert(path.native());
  return true;
}

}  // namespace

std::optional<fs::path> ContentPath::Resolve(const fs::path& root, std::string_view relative) {
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
  const fs::path rel(relative);
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  const std::optional<fs::path> base = CanonicalRoot(root);
  if (!base) return std::nullopt;
  // Below the canonical root only the parts of `relative` can be links: while each part exists and
  // is none, the path is canonical as it stands; otherwise the whole path is resolved.
  fs::path full = *base;
  bool canonical = base->is_absolute();
  for (auto part = rel.begin(); canonical && part != rel.end(); ++part) {
    if (part->empty() || *part == ".") continue;
    full /= *part;
    canonical = ExistsAndIsNoLink(full, std::next(part) != rel.end());
  }
  if (!canonical) {
    std::error_code ec;
    full = fs::weakly_canonical(*base / rel, ec);
    if (ec) return std::nullopt;
  }
  // Links may still lead out: compare the canonical forms part by part.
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
}

fs::path ContentPath::Root() { return fs::path(Application::dataPath()); }

}  // namespace engine
