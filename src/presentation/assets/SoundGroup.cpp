/*
 * Keeps one finished list load together with its sounds and an index by name, both filled once in
 * the constructor.
 */
#include "presentation/assets/SoundGroup.h"

#include "foundation/core/text/TextUtil.h"

#include "addressables/Addressables.h"

#include <algorithm>

namespace orvane {

// sounds_ reads from the member handle_, which is declared before it, because the parameter has
// been moved from by then. Null sounds stay in the list but not in the index.
SoundGroup::SoundGroup(std::string key, Handle handle)
    : key_(std::move(key)), handle_(std::move(handle)), sounds_(handle_.Result()) {
    // A later sound of the same name replaces an earlier one.
    for (const auto& sound : sounds_)
        if (sound) byName_.insert_or_assign(sound->GetName(), sound);
}

engine::Ref<sound::SoundEvent> SoundGroup::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? engine::Ref<sound::SoundEvent>() : it->second;
}

bool SoundGroup::ContainsSound(std::string_view name) const {
    return std::any_of(sounds_.begin(), sounds_.end(),
                       [name](const auto& sound) { return sound && TextUtil::EqualsIgnoreCase(sound->GetName(), name); });
}

void SoundGroup::Release() {
    sounds_.clear();
    byName_.clear();
    if (handle_.IsValid()) addressables::Addressables::Release(handle_);
    // The empty handle keeps a second call from releasing the load twice.
    handle_ = Handle();
}

}  // namespace orvane
