/*
 * Hands SoulDrivenBody, during static initialization, the getter that reads an owner's DrivenBody.
 */
#include "character/status/SoulDrivenBody.h"
#include "foundation/character/CharacterBase.h"
#include "states/kindd/KindDCharacter.h"

namespace orvane {
namespace {

const bool soulDrivenBodyRegistered = [] {
    SoulDrivenBody::SetGetter([](CharacterBase* owner) {
        // A null owner or one of another type casts to null and yields an empty reference.
        auto* soul = dynamic_cast<KindDCharacter*>(owner);
        return soul ? soul->DrivenBody : engine::Ref<CharacterBase>();
    });
    return true;
}();

}  // namespace
}  // namespace orvane
