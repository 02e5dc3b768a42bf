/*
 * Maps text to game object references; the inherited constructors can copy another dictionary in
 * its enumeration order.
 */
#pragma once

#include "foundation/core/collections/SerializableDictionary.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace orvane {

class TextToPrefabDictionary : public SerializableDictionary<std::string, engine::Ref<engine::GameObject>> {
public:
    using SerializableDictionary::SerializableDictionary;
};

}  // namespace orvane
