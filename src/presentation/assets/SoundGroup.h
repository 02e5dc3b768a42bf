#pragma once

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/Ref.h"
#include "sound/SoundEvent.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace orvane {

// Sound events loaded together by a label intersection; owns the list load.
class SoundGroup {
public:
    using Handle = addressables::AsyncOperationHandle<std::vector<engine::Ref<sound::SoundEvent>>>;

    SoundGroup(std::string key, Handle handle);
    SoundGroup(const SoundGroup&) = delete;
    SoundGroup& operator=(const SoundGroup&) = delete;

    const std::string& Key() const { return key_; }
    const std::vector<engine::Ref<sound::SoundEvent>>& Sounds() const { return sounds_; }
    // The sound of exactly this name, or none.
    engine::Ref<sound::SoundEvent> Find(const std::string& name) const;
    // Whether a sound of the group has this name, ignoring case.
    bool ContainsSound(std::string_view name) const;

    // Drops the sounds and releases the list load.
    void Release();

private:
    std::string key_;
    Handle handle_;
    std::vector<engine::Ref<sound::SoundEvent>> sounds_;
    std::unordered_map<std::string, engine::Ref<sound::SoundEvent>> byName_;
};

}  // namespace orvane
