#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace addressables {

// Where an asset is: its primary key (the address), its file in the content folder and its type.
class IResourceLocation {
 public:
  virtual ~IResourceLocation() = default;
  virtual const std::string& PrimaryKey() const = 0;
  virtual const std::string& InternalId() const = 0;
  virtual const std::string& ProviderId() const = 0;
  virtual std::type_index ResourceType() const = 0;
};

using ResourceLocations = std::vector<std::shared_ptr<IResourceLocation>>;

}  // namespace addressables
