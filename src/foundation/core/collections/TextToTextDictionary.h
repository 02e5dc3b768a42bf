/*
 * Maps text to text; of two stored entries with one key, the later wins.
 */
#pragma once

#include "foundation/core/collections/SerializableDictionary.h"

#include <string>

namespace orvane {

class TextToTextDictionary : public SerializableDictionary<std::string, std::string> {
public:
    using SerializableDictionary::SerializableDictionary;
};

}  // namespace orvane
