#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Keys of sound events and sound groups: a category, one or more names and, for single sound
// events, the suffix, joined with underscores. The texts are those of the asset build (labels and
// sound names in content/sound); the arrays are built once, on first use.
class AssetKeys {
public:
    static constexpr std::string_view NoneText = "none";
    static constexpr std::string_view NoneKey = NoneText;
    static constexpr std::string_view Category1 = "voice";
    static constexpr std::string_view Category2 = "battle";
    static constexpr std::string_view Category3 = "field";
    static constexpr std::string_view Category4 = "system";
    // The three sound groups of a body's model key (BodyData's sound set), joined after the key.
    static constexpr std::string_view BodySuffixA = Category2;
    static constexpr std::string_view BodySuffixB = Category3;
    static constexpr std::string_view BodySuffixC = Category1;
    // The suffix of single sound events: "{0}se" formatted with the underscore.
    static const std::string& Suffix();

    // NoneText, then the four categories.
    static const std::vector<std::string>& Categories();
    static const std::vector<std::string>& Names1();
    static const std::vector<std::string>& Names2();
    static const std::vector<std::string>& PairKeys2A();
    static const std::vector<std::string>& TripleKeys2A();
    static const std::vector<std::string>& PairKeys2B();
    static const std::vector<std::string>& TripleKeys2B();
    static const std::vector<std::string>& Names3();
    static const std::vector<std::string>& PairKeys3();
    static const std::vector<std::string>& TripleKeys3A();
    static const std::vector<std::string>& TripleKeys3B();
    static const std::vector<std::string>& Names4();
    // The 53 keys of BuildAllKeys.
    static const std::vector<std::string>& AllKeys();

    // False for a blank key and for the no-key text in any letter case.
    static bool IsSpecified(std::string_view key);
    static bool IsSpecifiedName(std::string_view key);
    // first_second; empty when first is not specified.
    static std::string Join(std::string_view first, std::string_view second);
    static std::string JoinUnchecked(std::string_view first, std::string_view second);
    // first_second, followed by the suffix unless the suffix ends with second (ignoring case).
    static std::string JoinWithSuffix(std::string_view first, std::string_view second);
    static std::string Join3WithSuffix(std::string_view first, std::string_view second, std::string_view third);
    // The no-key text, then every category's keys over its names, in category order.
    static std::vector<std::string> BuildAllKeys();

    // The prefix of the voice keys of the sound cues.
    static constexpr std::string_view VoicePrefix = Category1;
    // The sound-cue kinds (0 to 25) that play one key of a set, chosen at random.
    static bool IsSoundCueSet(int32_t kind) { return kind == 3 || kind == 4 || kind == 7 || kind == 11; }
    // A set kind's full keys, or the one name (without the voice prefix) of another kind; empty for a
    // kind outside 0 to 25.
    static const std::vector<std::string>& SoundCueKeys(int32_t kind);

    // The voice lists of the kind-A hit chain: a light hit (A), a heavy one (B), a collapse.
    static const std::vector<std::string>& HitVoicesA();
    static const std::vector<std::string>& HitVoicesB();
    static const std::vector<std::string>& DownVoices();
    // The key parts of the timed-loop end and of the get-up voice (category, name).
    static constexpr std::string_view LoopEndKeyA = Category1;
    static constexpr std::string_view LoopEndKeyB = "rest";
    static constexpr std::string_view GetUpKeyA = Category1;
    static constexpr std::string_view GetUpKeyB = "retreat";
    // The shop's voice lines of a body (after its voice name and the voice category): on a
    // purchase, and when the bought goods are consumed.
    static constexpr std::string_view ShopPurchaseVoiceKey = "shop_buy";
    static constexpr std::string_view ShopConsumedVoiceKey = "shop_consumed";
};

}  // namespace orvane
