#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

// Content files of the media kinds: AudioClip, AudioMixer, VideoClip and Sprite. Each is a JSON
// description {"name": "...", "fields": {...}} read through the type's serialized fields (a clip keeps
// no samples or pictures; a sprite is its rectangle, pivot and pixels per unit, without a texture).
// RegisterKinds registers the loaders as engine asset kinds (AssetKinds), which the asset stand-in
// takes; without them it keeps such files as placeholders. Call it once at start-up, before loading
// (the runner does).
class MediaAssets {
 public:
  static void RegisterKinds();
  // Reads one description as the registered type; throws std::runtime_error naming the file when it cannot.
  static std::shared_ptr<Object> Load(const std::filesystem::path& file, const std::string& typeName);
};

}  // namespace engine
