/*
 * Plays and stops the events of a four-slot set through the shared sound manager, which is looked
 * up again for every call, so nothing has to be kept in step when it appears or goes.
 */
#include "presentation/sound/SoundEventSet.h"

#include "engine/core/TypeRegistry.h"
#include "sound/SoundManager.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SoundEventSet, SoundEventSet)

namespace orvane {
namespace {

// Without a manager the kit plays and stops nothing.
sound::SoundManager* Manager() { return sound::SoundManager::Instance().get(); }

}  // namespace

void SoundEventSet::PlayThird() {
    if (auto* manager = Manager()) manager->Play2D(Events[2]);
}

void SoundEventSet::StopFourth() {
    if (auto* manager = Manager()) manager->Stop2D(Events[3], true);
}

void SoundEventSet::StopAll() {
    for (const engine::Ref<sound::SoundEvent>& event : Events) {
        // Slots may be left empty.
        if (!event) continue;
        if (auto* manager = Manager()) manager->Stop2D(event, true);
    }
}

}  // namespace orvane
