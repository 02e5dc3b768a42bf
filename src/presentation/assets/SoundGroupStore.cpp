/*
 * Keeps loaded groups in a vector and answers lookups by linear scan. Add removes a group whose
 * key matches before appending, so keys stay unique ignoring case. Groups are released explicitly
 * before they are erased, since SoundGroup has no destructor that calls Release.
 */
#include "presentation/assets/SoundGroupStore.h"

#include "foundation/core/text/TextUtil.h"

#include <algorithm>

namespace orvane {

// When two groups hold the same name, the one added earlier wins.
engine::Ref<sound::SoundEvent> SoundGroupStore::Find(const std::string& name) const {
    for (const auto& group : groups_)
        if (auto sound = group->Find(name)) return sound;
    return {};
}

engine::Ref<sound::SoundEvent> SoundGroupStore::Find(std::string_view key, const std::string& name) const {
    for (const auto& group : groups_) {
        if (!TextUtil::EqualsIgnoreCase(group->Key(), key)) continue;
        if (auto sound = group->Find(name)) return sound;
    }
    return {};
}

// Returns a copy of the list; a group without sounds gives an empty list, not none.
std::optional<std::vector<engine::Ref<sound::SoundEvent>>> SoundGroupStore::GetSounds(std::string_view key) const {
    for (const auto& group : groups_)
        if (TextUtil::EqualsIgnoreCase(group->Key(), key)) return group->Sounds();
    return std::nullopt;
}

bool SoundGroupStore::ContainsGroup(std::string_view key) const {
    return std::any_of(groups_.begin(), groups_.end(),
                       [key](const auto& group) { return TextUtil::EqualsIgnoreCase(group->Key(), key); });
}

bool SoundGroupStore::ContainsSound(std::string_view name) const {
    return std::any_of(groups_.begin(), groups_.end(), [name](const auto& group) { return group->ContainsSound(name); });
}

std::vector<std::unique_ptr<SoundGroup>>::iterator SoundGroupStore::FindGroup(std::string_view key) {
    return std::find_if(groups_.begin(), groups_.end(),
                        [key](const auto& group) { return TextUtil::EqualsIgnoreCase(group->Key(), key); });
}

// A replaced group loses its place: its successor goes to the end and is searched last. The old
// load is released before the new group is built.
void SoundGroupStore::Add(const std::string& key, SoundGroup::Handle handle) {
    if (auto it = FindGroup(key); it != groups_.end()) {
        (*it)->Release();
        groups_.erase(it);
    }
    groups_.push_back(std::make_unique<SoundGroup>(key, std::move(handle)));
}

bool SoundGroupStore::Remove(std::string_view key) {
    // The iterator stays usable only until groups_ changes.
    auto it = FindGroup(key);
    if (it == groups_.end()) return false;
    (*it)->Release();
    groups_.erase(it);
    return true;
}

// Does nothing on an empty store, and groups can be added again afterwards.
void SoundGroupStore::Clear() {
    for (auto& group : groups_) group->Release();
    groups_.clear();
}

std::vector<std::string> SoundGroupStore::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& group : groups_) keys.push_back(group->Key());
    return keys;
}

}  // namespace orvane
