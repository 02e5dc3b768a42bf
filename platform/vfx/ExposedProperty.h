#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vfx {

// A property of a visual effect graph named by its text; its id is the shader property id of the name.
class ExposedProperty {
 public:
  ExposedProperty() = default;
  ExposedProperty(std::string_view name);  // NOLINT: made from its name, as the kit's implicit conversion
  ExposedProperty(const char* name) : ExposedProperty(std::string_view(name)) {}  // NOLINT

  const std::string& name() const { return name_; }
  int32_t id() const { return id_; }
  bool operator==(const ExposedProperty& other) const { return id_ == other.id_; }

 private:
  std::string name_;
  int32_t id_ = 0;
};

}  // namespace vfx
