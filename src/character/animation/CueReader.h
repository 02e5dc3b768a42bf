#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace orvane {

// Reads the cue records of animation events (HitDefinition, EventRecordB, EventRecordC,
// EventRecordD) from their JSON text: one object whose keys name fields (the keys are listed in
// docs/characters.md). Unknown keys are ignored and missing keys keep the record's defaults.
class CueReader {
public:
    // A new record, or null with the reason in error when the text is not a JSON object or a key
    // holds a value of the wrong type or range.
    template <class Cue>
    static std::shared_ptr<Cue> Read(std::string_view text, std::string& error);
};

}  // namespace orvane
