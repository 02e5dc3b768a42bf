#pragma once
#include <string>
#include <typeindex>

#include "engine/content/JsonFile.h"
#include "engine/serialization/ReadContext.h"

namespace engine {

class Component;
class Object;
struct SerializedFieldSet;

// Reads and writes the serialized fields of registered objects, and the hooks through which
// references to assets resolve (the asset stand-in installs them).
class Serialization {
 public:
  // Resolves {"asset": key} references: the asset of that address or GUID as the given type, or null.
  static void SetAssetResolver(ReadContext::AssetResolver resolver);
  static const ReadContext::AssetResolver& assetResolver();
  // The key written for a reference to an asset; empty when the object is no known asset.
  static void SetAssetKeyOf(WriteContext::AssetKeys keyOf);
  static const WriteContext::AssetKeys& assetKeyOf();

  // The field list of a registered type, or null when it declares none.
  static const SerializedFieldSet* FieldsOf(std::type_index type);
  static const SerializedFieldSet* FieldsOf(const Object& obj);

  // Reads fields from a JSON object of field names into obj. A type without fields accepts only
  // an empty object. Problems land in the context's errors and warnings.
  static void ReadFields(Object& obj, const Json& fields, ReadContext& context);
  static Json WriteFields(const Object& obj, WriteContext& context);
  // A component's fields as JSON (references as asset keys, or null).
  static Json DumpComponent(const Component& component);
};

}  // namespace engine
