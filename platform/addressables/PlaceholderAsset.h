#pragma once
#include <string>

#include "engine/core/Object.h"

namespace addressables {

// The recorded stand-in of an asset that the engine would draw or play (sprite, texture, clip,
// material, mesh, font ...): its kind, its file in the content folder and the file's bytes. The kits
// that model such assets register loaders of their own types with Addressables::RegisterKind.
class PlaceholderAsset : public engine::Object {
 public:
  PlaceholderAsset() = default;
  PlaceholderAsset(std::string kind, std::string file, std::string bytes)
      : kind_(std::move(kind)), file_(std::move(file)), bytes_(std::move(bytes)) {}
  const std::string& kind() const { return kind_; }
  const std::string& file() const { return file_; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string kind_;
  std::string file_;
  std::string bytes_;
};

}  // namespace addressables
