#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;

// The state of one read of serialized fields: the file being read (for messages), the objects of
// the same prefab or scene by local id, the asset resolver, and what went wrong, by field path.
class ReadContext {
 public:
  using LocalObjects = std::function<Object*(int64_t id)>;
  using AssetResolver = std::function<Object*(const std::string& key, const std::type_info& type)>;

  // Takes the asset resolver installed with Serialization::SetAssetResolver.
  explicit ReadContext(std::string file = {});

  std::string file;
  LocalObjects localObject;
  AssetResolver asset;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

  // "file: path: message", kept in errors (or warnings).
  void Error(const std::string& message);
  void Warning(const std::string& message);
  // The path of the field being read ("fields/speed", "children[2]/components[0]").
  std::string Path() const;
  void Push(std::string part) { path_.push_back(std::move(part)); }
  void Pop() { path_.pop_back(); }

 private:
  std::string Where() const;
  std::vector<std::string> path_;
};

// A scope that adds one part to the path of a ReadContext.
class ReadScope {
 public:
  ReadScope(ReadContext& c, std::string part) : c_(c) { c_.Push(std::move(part)); }
  ~ReadScope() { c_.Pop(); }
  ReadScope(const ReadScope&) = delete;
  ReadScope& operator=(const ReadScope&) = delete;

 private:
  ReadContext& c_;
};

// The state of one dump: local ids of the objects being dumped, and the key of an asset.
class WriteContext {
 public:
  using LocalIds = std::function<std::optional<int64_t>(const Object*)>;
  using AssetKeys = std::function<std::string(const Object&)>;

  // Takes the asset key function installed with Serialization::SetAssetKeyOf.
  WriteContext();

  LocalIds localId;
  AssetKeys assetKey;
  std::vector<std::string> warnings;
};

}  // namespace engine
