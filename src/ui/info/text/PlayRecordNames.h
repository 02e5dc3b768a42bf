#pragma once

#include "save/PlayRecordService.h"

#include <string>

namespace orvane {

// The play-record summaries' names: items and foods by their id's text, characters and skills by
// their name keys, each through its text getter.
class PlayRecordNames {
public:
    static std::string Lookup(PlayRecordService::NameKind kind, const std::string& key);
    // Makes Lookup the summaries' name lookup.
    static void Install();
};

}  // namespace orvane
