/*
 * Finds the field set registered for an object's type and lets it read or write the object's JSON.
 * It also holds the two process-wide asset hooks, which read and write contexts copy when they are
 * made.
 */
#include "engine/serialization/Serialization.h"

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace engine {

namespace {
struct Hooks {
  ReadContext::AssetResolver resolver;
  WriteContext::AssetKeys keyOf;
};
Hooks& hooks() {
  static Hooks* h = new Hooks();
  return *h;
}
}  // namespace

void Serialization::SetAssetResolver(ReadContext::AssetResolver resolver) { hooks().resolver = std::move(resolver); }
const ReadContext::AssetResolver& Serialization::assetResolver() { return hooks().resolver; }
void Serialization::SetAssetKeyOf(WriteContext::AssetKeys keyOf) { hooks().keyOf = std::move(keyOf); }
const WriteContext::AssetKeys& Serialization::assetKeyOf() { return hooks().keyOf; }

const SerializedFieldSet* Serialization::FieldsOf(std::type_index type) {
  const TypeInfo* info = TypeRegistry::Find(type);
  if (!info) return nullptr;
  // The pointer form of any_cast gives null instead of throwing when the registry entry holds no
  // field set.
  const auto* set = std::any_cast<std::shared_ptr<const SerializedFieldSet>>(&info->fields);
  return set ? set->get() : nullptr;
}

// For a polymorphic object typeid gives the run-time type, so a base reference still finds the
// fields of the concrete class.
const SerializedFieldSet* Serialization::FieldsOf(const Object& obj) { return FieldsOf(typeid(obj)); }

void Serialization::ReadFields(Object& obj, const Json& fields, ReadContext& context) {
  if (const SerializedFieldSet* set = FieldsOf(obj)) {
    set->read(fields, obj, context);
    return;
  }
  // For a type without fields, {} passes silently, {"speed": 1} gives one warning, and a
  // non-object such as 5 is an error.
  if (!fields.is_object()) return context.Error(std::string("expected an object of fields, found ") + fields.type_name());
  for (auto it = fields.begin(); it != fields.end(); ++it)
    context.Warning("unknown field '" + it.key() + "' (" + obj.TypeName() + " has no serialized fields)");
}

Json Serialization::WriteFields(const Object& obj, WriteContext& context) {
  const SerializedFieldSet* set = FieldsOf(obj);
  return set ? set->write(obj, context) : Json::object();
}

Json Serialization::DumpComponent(const Component& component) {
  // This context has no localId function, and its warnings are dropped on return.
  WriteContext context;
  return WriteFields(component, context);
}

}  // namespace engine
