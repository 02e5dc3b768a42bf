/*
 * Looks up the active body through the status registry, either as its character component or as
 * its status record. Nothing is cached, so each call follows a change of body, and callers have to
 * handle an empty result.
 */
#include "character/presentation/status/ActiveBodyStatus.h"

#include "foundation/character/CharacterComponent.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"

#include "engine/core/GameObject.h"

namespace orvane {

engine::Ref<CharacterComponent> ActiveBodyStatus::Component() {
    if (!CharacterStatusRegistry::HasInstance()) return {};
    const engine::Ref<engine::GameObject> body = CharacterStatusRegistry::Instance()->ActiveBody;
    if (!body) return {};
    return body->GetComponentInChildren<CharacterComponent>(true);
}

std::shared_ptr<CharacterStatus> ActiveBodyStatus::Record() {
    if (!CharacterStatusRegistry::HasInstance()) return nullptr;
    const auto registry = CharacterStatusRegistry::Instance();
    if (!registry->ActiveBody) return nullptr;
    std::shared_ptr<CharacterStatus> status;
    // The lookup's own result is not used; callers recognise a missing record by the null pointer.
    registry->TryGetStatus(registry->ActiveCharacterId(), status);
    return status;
}

// These two accessors tie health to the record's numbered fields, so callers need not know which
// is which.
float ActiveBodyStatus::Maximum(const CharacterStatus& status) { return status.SubParameter1; }

float ActiveBodyStatus::Current(const CharacterStatus& status) { return status.SubParameter3; }

}  // namespace orvane
