/*
 * Answers questions about residual-thoughts quests: which one is current, which character it
 * targets, and which quest a placed object belongs to or is held back by. Progress and counters
 * come in through callbacks, so nothing is stored here. Character keys pass through
 * ParseCharacterId, whose -1 tells ResolveTarget that a replacement cannot be used.
 */
#include "masterdata/tables/ResidualThoughtsQuestData.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "masterdata/tables/QuestRows.h"
#include "masterdata/tables/ResidualThoughtsQuestChangeEventChara.h"

namespace orvane {

int64_t ResidualThoughtsQuestData::ParseCharacterId(const flatbuffers::String* text) {
    const std::string_view s = Text(text);
    // from_chars accepts a leading minus, so signs are refused first; a parsed id is therefore
    // never negative and cannot be mistaken for the -1 of a failure.
    if (s.empty() || s.front() == '-' || s.front() == '+') return -1;
    int64_t id = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), id);
    // The digits must reach the end of the text: "120" gives 120, while "12a" stops early and
    // gives -1, as does a number too large for int64_t.
    return error == std::errc() && end == s.data() + s.size() ? id : -1;
}

engine::Vector3 ResidualThoughtsQuestData::EntryPosition() const {
    return {Get()->EntryX(), Get()->EntryY(), Get()->EntryZ()};
}

engine::Vector3 ResidualThoughtsQuestData::TargetPosition() const {
    return {Get()->TargetX(), Get()->TargetY(), Get()->TargetZ()};
}

ResidualThoughtsQuestData ResidualThoughtsQuestData::Current(std::span<const ResidualThoughtsQuestData> quests,
                                                             const std::function<bool(int32_t)>& isActive) {
    ResidualThoughtsQuestData current;
    // There is no early exit, so a later active row replaces an earlier one.
    for (const auto& quest : quests)
        if (isActive(quest->Id())) current = quest;
    return current;
}

int64_t ResidualThoughtsQuestData::ResolveTarget(const ResidualThoughtsQuestData& quest,
                                                 std::span<const ResidualThoughtsQuestChangeEventChara> changes,
                                                 const std::function<bool(std::string_view)>& hasCount) {
    // Kept apart from target so that an unreadable replacement can undo the ones before it. With
    // own target 10, replacements 20 and then an unreadable key give 10; a readable 30 after that
    // gives 30.
    const int64_t own = quest.TargetId();
    int64_t target = own;
    for (const auto& change : changes) {
        // The counter is asked for last, only for rows of this quest that name one.
        if (change->QuestId() != quest->Id() || !change->FlagName() || !hasCount(Text(change->FlagName()))) continue;
        const int64_t id = ParseCharacterId(change->CharacterKey());
        if (id >= 0) {
            target = id;
        } else {
            engine::Debug::LogWarningFormat("Residual-thoughts quest {}: replacement {} has no character id '{}'",
                                            quest->Id(), change->Id(), Text(change->CharacterKey()));
            target = own;
        }
    }
    return target;
}

int32_t ResidualThoughtsQuestData::QuestOfObject(std::span<const ResidualThoughtsQuestData> quests,
                                                 std::string_view objectName) {
    int32_t found = -1;
    // The last match wins here, whereas OpenQuestOf stops at its first.
    for (const auto& quest : quests)
        if (quest->ObjectName() && Text(quest->ObjectName()) == objectName) found = quest->Id();
    return found;
}

bool ResidualThoughtsQuestData::HoldsBack(std::span<const ResidualThoughtsQuestData> quests,
                                          std::string_view objectName,
                                          const std::function<bool(std::string_view)>& hasTotal,
                                          const std::function<bool(int32_t)>& isCleared) {
    for (const auto& quest : quests) {
        if (!quest->ObjectName() || Text(quest->ObjectName()) != objectName) continue;
        // One such row is enough, even if another row naming the object has its flag and is not
        // cleared. An object that no row names is not held back.
        if (!hasTotal(Text(quest->FlagName())) || isCleared(quest->Id())) return true;
    }
    return false;
}

std::vector<ResidualThoughtsQuestData> ResidualThoughtsQuestData::Sorted(
    std::span<const ResidualThoughtsQuestData> quests) {
    return questrows::Sorted(quests);
}

int32_t ResidualThoughtsQuestData::OpenQuestOf(std::span<const ResidualThoughtsQuestData> quests,
                                               std::string_view characterKey,
                                               const std::function<bool(int32_t)>& isActiveOrCleared) {
    return questrows::OpenQuestOf(quests, characterKey, isActiveOrCleared);
}

}  // namespace orvane
