#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// One listed special skill.
struct SpecialSkillEntry {
    std::string NameKey;
    std::string TextKey;
    // The number text read as an integer (0 when it does not read).
    float Value = 0.0f;
    // The row id in decimal: what the game state's possessed list holds.
    std::string IdText;
    // The type icons of the skill's type group, in table order.
    std::vector<int32_t> Types;
    std::string PictureAddress;
};

// The special skills of the master data with a positive list order, by list order, and the value a
// skill animation's event carries.
class SpecialSkillCatalog {
public:
    // The clips GetAnimationEventValue reads, by clip index.
    static constexpr std::array<std::string_view, 4> ClipNames = {"SpecialSkill01", "SpecialSkill02", "SpecialSkill03",
                                                                   "SpecialSkill04"};
    static constexpr std::string_view ClipPrefix = "SpecialSkill/";
    static constexpr std::string_view ValueEventName = "OnSkillValueEvent";

    // Built from the special_skill and special_skill_type_group tables (empty without master data).
    SpecialSkillCatalog();

    // Keyed by list order; the list shows them in key order whatever the keys are.
    std::map<int32_t, SpecialSkillEntry> Entries;

    // Whether the game state possesses the skill of the key (false for an unknown key).
    bool IsAcquired(int32_t key) const;
    // The entry at a list position, or null.
    const SpecialSkillEntry* EntryAt(std::size_t position) const;
    int32_t KeyAt(std::size_t position) const;
    // The first event named ValueEventName of the clip (the prefixed clip, or the clip of the override
    // controller at the address), its record's Value x 100; 0 for a clip index outside ClipNames, a
    // clip or controller that does not load, no such event or a record that does not read.
    static float GetAnimationEventValue(int32_t clipIndex, const std::string& controllerAddress, bool useDirectClip);
};

}  // namespace orvane
