#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

class EventScriptAsset;

// One event script a field character may play, with the story conditions under which it plays.
struct CharacterScriptEntry {
    engine::Ref<EventScriptAsset> Script;
    // The number the caller must give; 0 accepts any.
    int32_t Number = 0;
    // The character or body names allowed to start the script; empty allows every name.
    std::vector<std::string> Names;
    // Counter keys that must all be counted, and keys that must all have a secondary count.
    std::vector<std::string> TextList2;
    std::vector<std::string> TextList3;
    // Ids that must all be in the collection's list, ids none of which may be, and ids that must all
    // be registered.
    std::vector<int32_t> IntList1;
    std::vector<int32_t> IntList2;
    std::vector<int32_t> IntList3;
    std::vector<int32_t> IntList4;

    CharacterScriptEntry() = default;
    // The given lists are taken as they are.
    CharacterScriptEntry(engine::Ref<EventScriptAsset> script, int32_t number, std::vector<std::string> names,
                         std::vector<std::string> textList2, std::vector<std::string> textList3,
                         std::vector<int32_t> intList1, std::vector<int32_t> intList2, std::vector<int32_t> intList3,
                         std::vector<int32_t> intList4)
        : Script(std::move(script)),
          Number(number),
          Names(std::move(names)),
          TextList2(std::move(textList2)),
          TextList3(std::move(textList3)),
          IntList1(std::move(intList1)),
          IntList2(std::move(intList2)),
          IntList3(std::move(intList3)),
          IntList4(std::move(intList4)) {}

    // Whether the name is one of Names. The set is built from Names on the first call and answers
    // every later one, so names added afterwards are not seen.
    bool ContainsName(std::string_view name) const {
        if (!nameSet_) nameSet_.emplace(Names.begin(), Names.end());
        return nameSet_->contains(std::string(name));
    }

    static void DescribeFields(engine::Fields<CharacterScriptEntry>& f);

private:
    mutable std::optional<std::unordered_set<std::string>> nameSet_;
};

}  // namespace orvane
