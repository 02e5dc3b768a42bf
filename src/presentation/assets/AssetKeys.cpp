/*
 * Builds the underscore-joined text keys of sounds and sound groups, and keeps the fixed name
 * lists they are made from. Each list is a function-local static, filled on the first call to its
 * accessor, so a list that needs another one calls that accessor and gets it ready-made; the
 * returned references can be kept. Shorter key lists pick names out of the base lists by position,
 * which makes the order of those lists part of the data. Of the join functions, JoinUnchecked
 * joins whatever it gets, while the others first test the leading part and return an empty string
 * when it names nothing.
 */
#include "presentation/assets/AssetKeys.h"

#include "foundation/core/text/TextUtil.h"

#include <fmt/format.h>

namespace orvane {

namespace {

constexpr char Separator = '_';

// Positions count from 1, so each is lowered by one before the lookup. A position past the end
// throws std::out_of_range, and so does 0, which wraps to the largest std::size_t.
std::vector<std::string> JoinAll(std::string_view category, const std::vector<std::string>& names,
                                 std::initializer_list<std::size_t> positions) {
    std::vector<std::string> keys;
    for (std::size_t position : positions) keys.push_back(AssetKeys::JoinUnchecked(category, names.at(position - 1)));
    return keys;
}

}  // namespace

// Gives "_se". The separator is part of the suffix, so callers append it without adding another
// one.
const std::string& AssetKeys::Suffix() {
    static const std::string suffix = fmt::format("{0}se", Separator);
    return suffix;
}

const std::vector<std::string>& AssetKeys::Categories() {
    static const std::vector<std::string> categories{std::string(NoneText), std::string(Category1),
                                                     std::string(Category2), std::string(Category3),
                                                     std::string(Category4)};
    return categories;
}

const std::vector<std::string>& AssetKeys::Names1() {
    static const std::vector<std::string> names{"attack", "damage", "down", "jump", "dodge", "win", "lose"};
    return names;
}

// The order matters: the four key lists below select from here by position, and Names3 by index. A
// name inserted before the last one shifts those selections; one added at the end does not.
const std::vector<std::string>& AssetKeys::Names2() {
    // The 18th to 22nd names are also names of category 3.
    static const std::vector<std::string> names{
        "intro", "strike1", "strike2", "strike3", "guard", "parry", "charge", "release", "burst", "summon", "shield",
        "break", "finish", "retreat", "roar", "stomp", "slam", "cry1", "cry2", "howl1", "howl2", "howl3"};
    return names;
}

// Positions 20 and 21 give battle_howl1 and battle_howl2; TripleKeys2A adds battle_howl3.
const std::vector<std::string>& AssetKeys::PairKeys2A() {
    static const std::vector<std::string> keys = JoinAll(Category2, Names2(), {20, 21});
    return keys;
}

const std::vector<std::string>& AssetKeys::TripleKeys2A() {
    static const std::vector<std::string> keys = JoinAll(Category2, Names2(), {20, 21, 22});
    return keys;
}

// Positions 18 and 19 give battle_cry1 and battle_cry2.
const std::vector<std::string>& AssetKeys::PairKeys2B() {
    static const std::vector<std::string> keys = JoinAll(Category2, Names2(), {18, 19});
    return keys;
}

// Positions 2 to 4 give battle_strike1, battle_strike2 and battle_strike3.
const std::vector<std::string>& AssetKeys::TripleKeys2B() {
    static const std::vector<std::string> keys = JoinAll(Category2, Names2(), {2, 3, 4});
    return keys;
}

// The indexes into the shared list count from 0, unlike the positions given to JoinAll: shared[17]
// is the 18th name, "cry1", and shared[21] is "howl3". The operator does no range check, so Names2
// must keep at least 22 names.
const std::vector<std::string>& AssetKeys::Names3() {
    const std::vector<std::string>& shared = Names2();
    static const std::vector<std::string> names{"step1",    "step2",    shared[17], shared[18],
                                                "swing",    shared[19], shared[20], shared[21]};
    return names;
}

const std::vector<std::string>& AssetKeys::PairKeys3() {
    static const std::vector<std::string> keys = JoinAll(Category3, Names3(), {1, 2});
    return keys;
}

// Positions 6 to 8 are the names taken over at indexes 19 to 21, which gives field_howl1,
// field_howl2 and field_howl3.
const std::vector<std::string>& AssetKeys::TripleKeys3A() {
    static const std::vector<std::string> keys = JoinAll(Category3, Names3(), {6, 7, 8});
    return keys;
}

// Positions 3 to 5 span two shared names and one of this category: field_cry1, field_cry2 and
// field_swing.
const std::vector<std::string>& AssetKeys::TripleKeys3B() {
    static const std::vector<std::string> keys = JoinAll(Category3, Names3(), {3, 4, 5});
    return keys;
}

const std::vector<std::string>& AssetKeys::Names4() {
    static const std::vector<std::string> names{"open",  "close", "select", "decide", "cancel",
                                                "error", "page",  "tab",    "buy",    "sell",
                                                "equip", "save",  "load",   "title",  "start"};
    return names;
}

const std::vector<std::string>& AssetKeys::AllKeys() {
    static const std::vector<std::string> keys = BuildAllKeys();
    return keys;
}

bool AssetKeys::IsSpecified(std::string_view key) {
    return !TextUtil::IsNullOrWhiteSpace(key) && !TextUtil::EqualsIgnoreCase(key, NoneKey);
}

bool AssetKeys::IsSpecifiedName(std::string_view key) {
    return !TextUtil::IsNullOrWhiteSpace(key) && !TextUtil::EqualsIgnoreCase(key, NoneText);
}

// Only the first part is tested; the second is joined as it is, even when blank.
std::string AssetKeys::Join(std::string_view first, std::string_view second) {
    return IsSpecified(first) ? JoinUnchecked(first, second) : std::string();
}

std::string AssetKeys::JoinUnchecked(std::string_view first, std::string_view second) {
    return fmt::format("{0}{1}{2}", first, Separator, second);
}

// The suffix is left out when the second part is itself a tail of "_se". So "voice" and "attack"
// give voice_attack_se, while "voice" and "se" give voice_se and not voice_se_se.
std::string AssetKeys::JoinWithSuffix(std::string_view first, std::string_view second) {
    if (!IsSpecified(first)) return {};
    if (TextUtil::EndsWithIgnoreCase(Suffix(), second)) return fmt::format("{0}{1}{2}", first, Separator, second);
    return fmt::format("{0}{1}{2}{3}", first, Separator, second, Suffix());
}

// Works like JoinWithSuffix, with the third part deciding about the suffix: "voice", "cry1" and
// "se" give voice_cry1_se. The second part is not tested.
std::string AssetKeys::Join3WithSuffix(std::string_view first, std::string_view second, std::string_view third) {
    if (!IsSpecified(first)) return {};
    if (TextUtil::EndsWithIgnoreCase(Suffix(), third))
        return fmt::format("{0}{1}{2}{3}{4}", first, Separator, second, Separator, third);
    return fmt::format("{0}{1}{2}{3}{4}{5}", first, Separator, second, Separator, third, Suffix());
}

// The kind is the index into the table, so the order of the entries is fixed. Entries 3, 4, 7 and
// 11 hold full voice keys and must stay in step with IsSoundCueSet; kind 7, for example, gives
// voice_cry1 and voice_cry2, while kind 5 gives the bare name "jump".
const std::vector<std::string>& AssetKeys::SoundCueKeys(int32_t kind) {
    static const std::vector<std::vector<std::string>> table = [] {
        const auto voice = [](std::initializer_list<std::string_view> names) {
            std::vector<std::string> keys;
            for (std::string_view name : names) keys.push_back(JoinUnchecked(VoicePrefix, name));
            return keys;
        };
        return std::vector<std::vector<std::string>>{
            {"attack"},  {"damage"}, {"down"},    voice({"attack1", "attack2", "attack3"}),
            voice({"damage1", "damage2"}),         {"jump"},   {"dodge"},   voice({"cry1", "cry2"}),
            {"win"},     {"lose"},   {"charge"},  voice({"howl1", "howl2", "howl3"}),
            {"guard"},   {"parry"},  {"release"}, {"burst"},  {"summon"},  {"shield"},
            {"break"},   {"finish"}, {"retreat"}, {"roar"},   {"stomp"},   {"slam"},
            {"strike"},  {"rest"}};
    }();
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<std::string> none;
    return kind >= 0 && kind < static_cast<int32_t>(table.size()) ? table[static_cast<size_t>(kind)] : none;
}

std::vector<std::string> AssetKeys::BuildAllKeys() {
    std::vector<std::string> keys;
    for (const std::string& category : Categories()) {
        // NoneText is the one category without a name list. It gets the null pointer and goes in
        // as a key of its own, which makes 1 + 7 + 22 + 8 + 15 = 53 keys.
        const std::vector<std::string>* names = category == Category1   ? &Names1()
                                                : category == Category2 ? &Names2()
                                                : category == Category3 ? &Names3()
                                                : category == Category4 ? &Names4()
                                                                        : nullptr;
        if (!names) {
            keys.push_back(category);
            continue;
        }
        for (const std::string& name : *names) keys.push_back(JoinUnchecked(category, name));
    }
    return keys;
}

namespace {
std::vector<std::string> VoiceKeys(std::initializer_list<std::string_view> names) {
    std::vector<std::string> keys;
    for (std::string_view name : names) keys.push_back(AssetKeys::JoinUnchecked(AssetKeys::VoicePrefix, name));
    return keys;
}
}  // namespace

const std::vector<std::string>& AssetKeys::HitVoicesA() {
    static const std::vector<std::string> keys = VoiceKeys({"damage1", "damage2"});
    return keys;
}

const std::vector<std::string>& AssetKeys::HitVoicesB() {
    static const std::vector<std::string> keys = VoiceKeys({"damage", "cry1", "cry2"});
    return keys;
}

const std::vector<std::string>& AssetKeys::DownVoices() {
    static const std::vector<std::string> keys = VoiceKeys({"down", "lose"});
    return keys;
}

}  // namespace orvane
