#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// The asset file kinds the engine itself reads (a material, a sprite, media clips, an animator
// controller), by catalog type name. Engine code registers its kinds here; the asset kit that loads
// content by address takes them through its listener, so the engine reaches no kit.
class AssetKinds {
 public:
  // Reads one file into a new asset; throws std::runtime_error naming the file when it cannot.
  using Loader = std::function<std::shared_ptr<Object>(const std::filesystem::path& file)>;
  struct Kind {
    std::string typeName;
    std::type_index produced;
    Loader load;
    std::vector<std::type_index> alsoAccepted;
  };
  using Listener = std::function<void(const Kind& kind)>;

  // Adds the kind, or replaces the one of the same type name, and hands it to the listener.
  static void Register(Kind kind);
  // The kit that loads assets: it gets every kind registered so far at once, then each new one.
  static void SetListener(Listener listener);
  static const std::vector<Kind>& All();
};

}  // namespace engine
