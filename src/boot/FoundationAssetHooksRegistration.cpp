#include "boot/AssetAddress.h"
#include "foundation/character/BattlePhaseHooks.h"
#include "foundation/character/PickupHooks.h"
#include "presentation/assets/AssetKind.h"
#include "presentation/assets/AssetManager.h"

namespace orvane {
namespace {

// The battle phase tables' addresses and music registration, and the pickups' sound.
const bool foundationAssetHooksRegistered = [] {
    BattlePhaseHooks::TableAddress = [](std::string_view name) { return AssetAddress::DataAssetB(name); };
    BattlePhaseHooks::RowAddress = [](std::string_view name) { return AssetAddress::DataAssetA(name); };
    // Phase assets are music tracks.
    BattlePhaseHooks::RegisterPhaseMusic = [](addressables::AssetReference* reference) {
        return AssetManager::Instance()->Register(reference, AssetKind::Music);
    };
    PickupHooks::PickupSound = [] { return AssetManager::Instance()->GetPickupSound(); };
    return true;
}();

}  // namespace
}  // namespace orvane
