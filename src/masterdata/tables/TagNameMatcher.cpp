/*
 * Compares tag names by their '_'-separated parts and keeps two process-wide maps, one for pair
 * results and one for sound-set names. The maps are unsynchronized function-local statics, created
 * on first use.
 */
#include "masterdata/tables/TagNameMatcher.h"

#include <unordered_map>

namespace orvane {

namespace {

std::unordered_map<uint64_t, bool>& PairMemo() {
    static std::unordered_map<uint64_t, bool> memo;
    return memo;
}

std::unordered_map<int64_t, std::optional<std::string>>& SoundSetNames() {
    static std::unordered_map<int64_t, std::optional<std::string>> names;
    return names;
}

uint64_t PairKey(int32_t a, int32_t b) {
    // Each id goes through uint32_t so that a negative idB does not sign-extend over the upper
    // half. Order matters: (1, 2) and (2, 1) are separate keys.
    return (uint64_t{static_cast<uint32_t>(a)} << 32) | static_cast<uint32_t>(b);
}

constexpr char Separator = '_';

std::string_view Group(std::string_view name) {
    // Without a separator, find returns npos and substr keeps the whole name.
    return name.substr(0, name.find(Separator));
}

}  // namespace

bool TagNameMatcher::TryGetRemembered(int32_t idA, int32_t idB, bool& match) {
    const auto& memo = PairMemo();
    auto it = memo.find(PairKey(idA, idB));
    if (it == memo.end()) return false;
    match = it->second;
    return true;
}

void TagNameMatcher::Remember(int32_t idA, int32_t idB, bool match) {
    PairMemo()[PairKey(idA, idB)] = match;
}

void TagNameMatcher::ResetForTests() {
    PairMemo().clear();
    SoundSetNames().clear();
}

bool TagNameMatcher::GroupEquals(Bytes a, Bytes b) {
    return Group(a) == Group(b);
}

// "a_b_c" yields "b", and a name without a separator yields itself. An empty name or one ending at
// its first separator, such as "a_", yields nothing and matches nothing, not even its like. "a__b"
// yields an empty segment, which does equal another empty one.
bool TagNameMatcher::SegmentEquals(Bytes a, Bytes b) {
    auto segment = [](Bytes name) -> std::optional<Bytes> {
        if (name.empty()) return std::nullopt;
        const size_t first = name.find(Separator);
        if (first == Bytes::npos) return name;
        if (first + 1 == name.size()) return std::nullopt;
        Bytes rest = name.substr(first + 1);
        return rest.substr(0, rest.find(Separator));
    };
    const auto sa = segment(a);
    const auto sb = segment(b);
    return sa && sb && *sa == *sb;
}

bool TagNameMatcher::Contains(Bytes a, Bytes b) {
    return b.empty() || a.find(b) != Bytes::npos;
}

TagNameMatcher::Bytes TagNameMatcher::BytesOf(std::u16string_view text) {
    // Held per thread until the next text operand: the comparisons take at most two.
    thread_local std::string buffers[2];
    thread_local int next = 0;
    std::string& out = buffers[next];
    // Alternates the slots so that two text operands of one comparison don't overwrite each other;
    // a third conversion on the thread reuses the first slot.
    next ^= 1;
    out.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) out[i] = static_cast<char>(text[i] & 0xFF);
    return out;
}

const std::optional<std::string>& TagNameMatcher::GetCachedName(const BodyData& body) {
    auto& names = SoundSetNames();
    const int64_t id = body->Id();
    auto it = names.find(id);
    // An absent name is stored as well, so it is not read again. References to map elements
    // survive later insertions, but not ResetForTests.
    if (it == names.end()) {
        const auto* name = body->SoundSetName();
        it = names.emplace(id, name ? std::optional<std::string>(name->str()) : std::nullopt).first;
    }
    return it->second;
}

}  // namespace orvane
