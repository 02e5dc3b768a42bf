#pragma once

#include "presentation/assets/SoundGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The loaded sound groups in load order; lookups scan from the front and take the first match.
// Group keys and the sound-name test compare ignoring case; Find matches names exactly.
class SoundGroupStore {
public:
    SoundGroupStore() = default;
    SoundGroupStore(const SoundGroupStore&) = delete;
    SoundGroupStore& operator=(const SoundGroupStore&) = delete;

    engine::Ref<sound::SoundEvent> Find(const std::string& name) const;
    engine::Ref<sound::SoundEvent> Find(std::string_view key, const std::string& name) const;
    // The sounds of the group, or none when no group has the key.
    std::optional<std::vector<engine::Ref<sound::SoundEvent>>> GetSounds(std::string_view key) const;
    bool ContainsGroup(std::string_view key) const;
    bool ContainsSound(std::string_view name) const;
    // Replaces (and releases) a group of the same key, then appends the new group.
    void Add(const std::string& key, SoundGroup::Handle handle);
    // Releases and removes the group; false when there is none.
    bool Remove(std::string_view key);
    void Clear();
    std::vector<std::string> GetKeys() const;

private:
    std::vector<std::unique_ptr<SoundGroup>>::iterator FindGroup(std::string_view key);

    std::vector<std::unique_ptr<SoundGroup>> groups_;
};

}  // namespace orvane
