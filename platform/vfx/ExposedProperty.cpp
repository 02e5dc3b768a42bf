/*
 * Resolves a property's name to its shader id once, at construction.
 */
#include "vfx/ExposedProperty.h"

#include "engine/rendering/Shader.h"

namespace vfx {

ExposedProperty::ExposedProperty(std::string_view name) : name_(name), id_(engine::Shader::PropertyToID(name)) {}

}  // namespace vfx
