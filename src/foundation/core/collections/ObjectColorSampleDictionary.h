#pragma once

#include "foundation/core/collections/SerializableDictionary.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace orvane {

// Sample: a colour per engine object (game objects, components, assets).
class ObjectColorSampleDictionary : public SerializableDictionary<engine::Ref<engine::Object>, engine::Color> {
public:
    using SerializableDictionary::SerializableDictionary;
};

}  // namespace orvane
