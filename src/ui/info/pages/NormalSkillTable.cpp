/*
 * Builds the normal skill entries of the controlled character: label, power text, button sequence
 * and type groups. Setup finds the player's character and picks one of two layouts by its id,
 * twelve categories or two. Both builders take the power from the hit events in the character's
 * animation clips and the groups from the master data, pairing them by index. A missing animation
 * controller or clip still yields an entry, with NoPowerText in place of a value.
 */
#include "ui/info/pages/NormalSkillTable.h"

#include "character/animation/CharacterAnimation.h"
#include "character/animation/CueReader.h"
#include "character/player/PlayerController.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/HitDefinition.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/normal_skill.h"
#include "masterdata/tables/normal_skill_type_group.h"
#include "ui/info/pages/PageLookup.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorOverrideController.h"

namespace orvane {

namespace {

std::vector<normal_skill> SkillRows() {
    MasterDataHost* host = PageLookup::Host();
    // Without a host or a table the result is an empty list, so the builders need no check of
    // their own.
    const auto rows = host ? host->GetAll<normal_skill>() : nullptr;
    return rows ? *rows : std::vector<normal_skill>();
}

std::vector<int32_t> GroupsOf(int32_t key) {
    MasterDataHost* host = PageLookup::Host();
    const auto rows = host ? host->GetAll<normal_skill_type_group>() : nullptr;
    return rows ? normal_skill_type_group::Kinds(*rows, key) : std::vector<int32_t>();
}

const engine::AnimatorOverrideController* ControllerOf(const CharacterBase& character) {
    // The animation may sit on the character's own object or on a child; without one the null
    // controller makes each power 0.
    engine::Ref<CharacterAnimation> animation = character.GetComponent<CharacterAnimation>();
    if (!animation) animation = character.GetComponentInChildren<CharacterAnimation>();
    return animation ? animation->OverrideController().get() : nullptr;
}

}  // namespace

NormalSkillTable::NormalSkillTable()
    : CategoryClipNames{"NormalAttack01", "NormalAttack02", "NormalAttack03", "NormalAttack04",
                        "NormalAttack05", "NormalAttack06", "NormalAttack07", "NormalAttack08",
                        "NormalAttack09", "NormalAttack10", "NormalAttack11", "NormalAttack12"},
      ClipNames8{"NormalAttackA8", "NormalAttackB8"},
      ClipNames7{"NormalAttackA7", "NormalAttackB7"} {}

const std::vector<std::vector<ComboButton>>& NormalSkillTable::CategoryButtonSequences() {
    using B = ComboButton;
    // Entry k belongs to clip name k and slot key k, so the three orders must change together: k =
    // 3 is label 4, clip NormalAttack04 and Attack followed by Special. The builder indexes this
    // list up to CategoryCount without a check, so it may not become shorter.
    static const std::vector<std::vector<ComboButton>> sequences = {
        {B::Attack},
        {B::Attack, B::Attack},
        {B::Attack, B::Attack, B::Attack},
        {B::Attack, B::Special},
        {B::Attack, B::Attack, B::Special},
        {B::Attack, B::Attack, B::Attack, B::Special},
        {B::Special},
        {B::Special, B::Special},
        {B::Attack},
        {B::Special},
        {B::Attack},
        {B::Special},
    };
    return sequences;
}

void NormalSkillTable::Setup(const engine::Ref<CharacterComponent>& status) {
    Status = status;
    // Emptied before the early returns, so without a player or character no old entries remain.
    Entries.clear();
    const engine::Ref<PlayerController> player = PageLookup::FindPlayer();
    if (!player) return;
    Character = player->ControlledCharacter;
    if (!Character) return;
    const engine::AnimatorOverrideController* controller = ControllerOf(*Character);
    const int64_t id = PageLookup::CharacterIdOf(Character.get());
    // The number passed selects a pair of keys in BuildTwoCategories; it must fit the labels and
    // clip names given beside it.
    if (id == TwoCategoryIdA)
        BuildTwoCategories(controller, 10, TwoCategoryLabelA, TwoCategoryLabelB7, ClipNames7);
    else if (id == TwoCategoryIdB)
        BuildTwoCategories(controller, 12, TwoCategoryLabelA, TwoCategoryLabelB8, ClipNames8);
    else
        BuildTwelveCategories(controller);
}

void NormalSkillTable::BuildTwelveCategories(const engine::AnimatorOverrideController* controller) {
    const int32_t id = static_cast<int32_t>(PageLookup::CharacterIdOf(Character.get()));
    const normal_skill row = normal_skill::OfOwner(SkillRows(), id);
    const std::array<int32_t, CategoryCount> keys = row.TwelveSlotKeys();
    const auto& sequences = CategoryButtonSequences();
    for (size_t k = 0; k < CategoryCount; ++k) {
        // False adds up the attack events of the clip, so a category of several hits shows their
        // total.
        const float power = PowerOf(FindClip(controller, CategoryClipNames[k]).get(), false);
        SkillEntry& entry = Entries.emplace_back(std::to_string(k + 1), ValueTextOf(power));
        entry.Buttons = sequences[k];
        entry.GroupIds = GroupsOf(keys[k]);
    }
}

void NormalSkillTable::BuildTwoCategories(const engine::AnimatorOverrideController* controller, int32_t groupFieldB,
                                          std::string_view labelA, std::string_view labelB,
                                          const std::array<std::string, 2>& clips) {
    const int32_t id = static_cast<int32_t>(PageLookup::CharacterIdOf(Character.get()));
    const normal_skill row = normal_skill::OfOwner(SkillRows(), id);
    // Only 12 selects the second pair; any other value, such as the 10 passed for TwoCategoryIdA,
    // selects the first.
    const std::array<int32_t, 2> keys = groupFieldB == 12 ? row.SecondPairKeys() : row.FirstPairKeys();
    const std::array<std::string_view, 2> labels = {labelA, labelB};
    for (size_t k = 0; k < 2; ++k) {
        // Here just the first attack event of the clip counts, unlike in the twelve categories.
        const float power = PowerOf(FindClip(controller, clips[k]).get(), true);
        SkillEntry& entry = Entries.emplace_back(std::string(labels[k]), ValueTextOf(power));
        entry.Buttons = {ComboButton::Attack};
        entry.GroupIds = GroupsOf(keys[k]);
    }
}

engine::Ref<engine::AnimationClip> NormalSkillTable::FindClip(const engine::AnimatorOverrideController* controller,
                                                              std::string_view name) {
    if (!controller) return {};
    // The direct lookup wins. Failing that, the override list is searched for an original of that
    // name, and the original itself is returned, not its replacement.
    if (engine::Ref<engine::AnimationClip> replaced = controller->Get(name)) return replaced;
    std::vector<std::pair<engine::Ref<engine::AnimationClip>, engine::Ref<engine::AnimationClip>>> overrides;
    controller->GetOverrides(overrides);
    for (const auto& [original, replacement] : overrides)
        if (original && original->name() == name) return original;
    return {};
}

float NormalSkillTable::PowerOf(const engine::AnimationClip* clip, bool firstOnly) {
    if (!clip) return 0.0f;
    float power = 0.0f;
    // Two attack events of 1.5 and 2 give 3.5, or 1.5 with firstOnly. An event whose parameter
    // cannot be read adds nothing, yet it still counts as the first and ends the loop.
    for (const engine::AnimationEvent& event : clip->events()) {
        if (event.functionName != AttackEventName) continue;
        std::string error;
        if (const std::shared_ptr<HitDefinition> cue = CueReader::Read<HitDefinition>(event.stringParameter, error))
            power += cue->Amount;
        if (firstOnly) break;
    }
    return power;
}

std::string NormalSkillTable::ValueTextOf(float power) {
    // The shown value is ten times the power: 3.5 goes to RealText as 35. A power of exactly 0, as
    // from a missing clip or one without readable attack events, gives NoPowerText.
    return power != 0.0f ? PageLookup::RealText(power * 10.0f) : std::string(NoPowerText);
}

}  // namespace orvane
