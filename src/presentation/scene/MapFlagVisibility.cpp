/*
 * Sets its object's active state from the map row of the current scene, once on enabling and again
 * for each switch the director reports while it is subscribed.
 */
#include "presentation/scene/MapFlagVisibility.h"

#include "boot/scenes/SceneDirector.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/framework/MasterDataHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::MapFlagVisibility, MapFlagVisibility)

namespace orvane {

void MapFlagVisibility::OnEnable() {
    if (SceneDirector::HasInstance()) {
        const auto director = SceneDirector::Instance();
        // Dropping an earlier subscription first keeps a single handler per component, however
        // often OnEnable runs.
        director->SwitchLoaded.RemoveOwner(this);
        // The handler holds a reference instead of the bare pointer, so its test can skip a
        // component destroyed meanwhile.
        const engine::Ref<MapFlagVisibility> self(this);
        director->SwitchLoaded.Add(
            [self](const std::string& from, const std::string& to) {
                if (self) self->OnSwitchLoaded(from, to);
            },
            this);
        Apply(director->ActiveSceneName());
    } else {
        Apply(engine::SceneManager::GetActiveScene().name());
    }
}

void MapFlagVisibility::OnDisable() {
    if (SceneDirector::HasInstance()) SceneDirector::Instance()->SwitchLoaded.RemoveOwner(this);
}

void MapFlagVisibility::OnSwitchLoaded(const std::string& /*from*/, const std::string& to) { Apply(to); }

void MapFlagVisibility::Apply(const std::string& sceneName) {
    const MapData map = MasterDataHost::HasInstance()
                            ? MasterDataHost::Instance()->Find<MapData>(
                                  [&sceneName](const MapData& row) { return row.ShowsScene(sceneName); })
                            : MapData();
    // Without master data or a matching row the map is empty, which hides the object.
    gameObject()->SetActive(map && map->IsSubArea());
}

}  // namespace orvane
