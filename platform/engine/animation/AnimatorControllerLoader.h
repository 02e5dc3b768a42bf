#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

// Builds controllers and override controllers from their content form (docs/animator-controllers.md).
// Malformed content throws std::runtime_error naming the controller and what is wrong.
class AnimatorControllerLoader {
 public:
  struct Options {
    // The controller an override names by address (required for overrides that name one). The
    // override refers to it and does not own it.
    std::function<Ref<RuntimeAnimatorController>(const std::string& address)> resolveController;
    // The object an event's "object" argument names by address (null when not given or unknown).
    std::function<Ref<Object>(const std::string& address)> resolveObject;
    // Fills a state-machine behaviour's serialized fields from its "fields" object (by default the
    // serialized-field layer reads them through the behaviour type's field list).
    std::function<void(Object& behaviour, const nlohmann::json& fields)> applyFields;
  };

  static std::shared_ptr<RuntimeAnimatorController> Load(const nlohmann::json& json, const Options& options);
  static std::shared_ptr<RuntimeAnimatorController> Load(const nlohmann::json& json) { return Load(json, Options{}); }
  static std::shared_ptr<RuntimeAnimatorController> LoadFile(const std::filesystem::path& path, const Options& options);
  static std::shared_ptr<RuntimeAnimatorController> LoadFile(const std::filesystem::path& path) {
    return LoadFile(path, Options{});
  }
  // A clip on its own, in the form a controller's state gives it (name, length, loop, events, root
  // motion); the name defaults to the file's stem.
  static std::shared_ptr<AnimationClip> LoadClipFile(const std::filesystem::path& path, const Options& options);
};

}  // namespace engine
