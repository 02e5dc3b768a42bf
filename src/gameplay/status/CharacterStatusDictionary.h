#pragma once

#include <cstdint>
#include <memory>

#include "foundation/core/collections/SerializableDictionary.h"
#include "gameplay/status/CharacterStatus.h"

namespace orvane {

// Character id -> status record, in insertion order. Records are shared: callers change one in
// place and then hand it back to the registry.
class CharacterStatusDictionary : public SerializableDictionary<std::int64_t, std::shared_ptr<CharacterStatus>> {
public:
    using SerializableDictionary::SerializableDictionary;
};

}  // namespace orvane
