/*
 * Maps text to material references, which go into the value array as they are because no separate
 * storage type is given.
 */
#pragma once

#include "foundation/core/collections/SerializableDictionary.h"

#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"

#include <string>

namespace orvane {

class TextToMaterialDictionary : public SerializableDictionary<std::string, engine::Ref<engine::Material>> {
public:
    using SerializableDictionary::SerializableDictionary;
};

}  // namespace orvane
