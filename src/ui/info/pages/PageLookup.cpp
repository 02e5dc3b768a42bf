/*
 * Static lookups that walk from the scene or the master data to one value and answer with an empty
 * result, or -1 for an id, when a link on the way is missing. CharacterIdOf and BodyRowOf both
 * read the status's Calculator. Nothing is cached here, so each call looks the objects up again.
 */
#include "ui/info/pages/PageLookup.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "character/player/PlayerController.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "ui/info/text/MenuTextKeys.h"

#include <typeinfo>

namespace orvane {

engine::Ref<PlayerController> PageLookup::FindPlayer() {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return {};
    const engine::Ref<engine::Object> found = directory->Registry->TryGetObject(PlayerController::ObjectName);
    // typeid compares the dynamic type, so an object of a class derived from PlayerController is
    // refused too.
    if (!found || typeid(*found.get()) != typeid(PlayerController)) return {};
    return found.As<PlayerController>();
}

CharacterComponent* PageLookup::StatusOf(const CharacterBase* character) {
    if (!character || !character->Components) return nullptr;
    return character->Components->Component.get();
}

int64_t PageLookup::CharacterIdOf(const CharacterBase* character) {
    const CharacterComponent* status = StatusOf(character);
    return status && status->Calculator ? status->Calculator->CharacterId() : -1;
}

BodyData PageLookup::BodyRowOf(const CharacterComponent* status) {
    MasterDataHost* host = Host();
    if (!host || !status || !status->Calculator) return BodyData();
    const BodyData row = host->Get<BodyData>(status->Calculator->BodyId());
    // With body id 3, character id 7 and no row 3, the result is row 7.
    return row ? row : host->Get<BodyData>(status->Calculator->CharacterId());
}

MasterDataHost* PageLookup::Host() {
    // HasInstance is asked first, so Instance is not called while there is no host.
    return MasterDataHost::HasInstance() ? MasterDataHost::Instance().get() : nullptr;
}

std::string PageLookup::RealText(float value) { return MenuTextKeys::GeneralText(value); }

}  // namespace orvane
