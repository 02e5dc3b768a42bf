#pragma once

#include "ui/info/pages/ComboButton.h"
#include "ui/info/pages/SkillEntry.h"

#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AnimationClip;
class AnimatorOverrideController;
}  // namespace engine

namespace orvane {

class CharacterBase;
class CharacterComponent;

// The normal-attack lines of the controlled character: per category its name key, the power summed
// from the attack events of its clip, its type groups and its button sequence. Characters 7 and 8
// have two categories, every other character twelve.
class NormalSkillTable {
public:
    // The function name of the attack events whose hit cue carries the power.
    static constexpr std::string_view AttackEventName = "OnHitCueEvent";
    // Shown for a power of 0.
    static constexpr std::string_view NoPowerText = "-";
    static constexpr std::string_view TwoCategoryLabelA = "NormalSkillA";
    static constexpr std::string_view TwoCategoryLabelB7 = "NormalSkillB7";
    static constexpr std::string_view TwoCategoryLabelB8 = "NormalSkillB8";
    static constexpr int64_t TwoCategoryIdA = 7;
    static constexpr int64_t TwoCategoryIdB = 8;
    static constexpr size_t CategoryCount = 12;

    // The owner status given to Setup (kept, not read).
    engine::Ref<CharacterComponent> Status;
    engine::Ref<CharacterBase> Character;
    // Index k is category k + 1.
    std::array<std::string, CategoryCount> CategoryClipNames;
    std::array<std::string, 2> ClipNames8;
    std::array<std::string, 2> ClipNames7;
    std::vector<SkillEntry> Entries;

    NormalSkillTable();

    // Index k is category k + 1; shared by every table.
    static const std::vector<std::vector<ComboButton>>& CategoryButtonSequences();

    // Rebuilds the entries for the controlled character; empty without a player controller.
    void Setup(const engine::Ref<CharacterComponent>& status);
    void BuildTwelveCategories(const engine::AnimatorOverrideController* controller);
    void BuildTwoCategories(const engine::AnimatorOverrideController* controller, int32_t groupFieldB,
                            std::string_view labelA, std::string_view labelB, const std::array<std::string, 2>& clips);

    // The clip of that name in the controller: its replacement, else the original; none without either.
    static engine::Ref<engine::AnimationClip> FindClip(const engine::AnimatorOverrideController* controller,
                                                       std::string_view name);
    // The sum of the powers of the clip's attack events (firstOnly: the first event's alone); 0 for a
    // missing clip and for a cue that does not read.
    static float PowerOf(const engine::AnimationClip* clip, bool firstOnly);
    // Power x 10 as a real text, or NoPowerText for 0.
    static std::string ValueTextOf(float power);
};

}  // namespace orvane
