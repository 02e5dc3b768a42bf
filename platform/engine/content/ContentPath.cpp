#include "engine/content/ContentPath.h"

#include "engine/core/Application.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> ContentPath::Resolve(const fs::path& root, std::string_view relative) {
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
  const fs::path rel(relative);
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(root, ec);
  if (ec) return std::nullopt;
  const fs::path full = fs::weakly_canonical(base / rel, ec);
  if (ec) return std::nullopt;
  // Links may still lead out: compare the canonical forms part by part.
  auto b = base.begin(), f = full.begin();
  for (; b != base.end(); ++b, ++f)
    if (f == full.end() || *b != *f) return std::nullopt;
  if (f == full.end()) return std::nullopt;  // the folder itself is no file
  return full;
}

fs::path ContentPath::Root() { return fs::path(Application::dataPath()); }

}  // namespace engine
