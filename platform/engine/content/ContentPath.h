#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Paths inside the content folder. A relative name from outside input (an address, a GUID, a file
// name of a catalog) resolves only when it stays inside the folder it is relative to.
class ContentPath {
 public:
  // The file `relative` names below `root`, or nothing when it is empty, absolute, climbs out with
  // "..", or leads outside `root` through a link.
  static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, std::string_view relative);
  // The content folder (Application::dataPath()).
  static std::filesystem::path Root();
  // Resolve below the content folder.
  static std::optional<std::filesystem::path> InContent(std::string_view relative) { return Resolve(Root(), relative); }

  // While a batch is open on a thread, its Resolve calls look up each root and each folder on the
  // way once, and a file in one listing of its folder: for a run of names resolved in one go, such
  // as the tables of a catalog. A change while the batch is open may go unseen, as it may between
  // a Resolve and the read.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
};

}  // namespace engine
