/*
 * Forwards two reactive values to the tracker view and looks up open quest entries in the master
 * data. Start gives this object to the HUD manager, if there is one, and then subscribes to both
 * properties. Each subscription tests View when a value arrives, not when it is set up, so a
 * missing view drops that value without ending the relay.
 */
#include "presentation/hud/QuestTrackerHud.h"

#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::QuestTrackerHud, QuestTrackerHud)

namespace orvane {

void QuestTrackerHud::Start() {
    // The HUD's prompts find the tracker through the manager's shared reference.
    if (const engine::Ref<IHudManager> manager = IHudRoot::CurrentManager())
        manager->SetSharedReference(engine::Ref<engine::Object>(this));
    ValueProperty
        .Subscribe([this](const std::shared_ptr<void>& value) {
            if (View) View->Value.SetValue(value);
        })
        .AddTo(this);
    FlagProperty
        .Subscribe([this](const bool& value) {
            if (View) View->Flag.SetValue(value);
        })
        .AddTo(this);
}

bool QuestTrackerHud::GetTargetFlag() const { return !View || View->TargetFlag; }

}  // namespace orvane

namespace orvane {

int32_t QuestTrackerHud::FindOpenEntryId(const std::string& key) const {
    if (!MasterDataHost::HasInstance()) return -1;
    const auto rows = MasterDataHost::Instance()->GetAll<ResidualThoughtsQuestData>();
    if (!rows) return -1;
    for (const ResidualThoughtsQuestData& row : *rows) {
        if (!row->ObjectName() || ResidualThoughtsQuestData::Text(row->ObjectName()) != key) continue;
        const int32_t id = row->Id();
        // Several rows may carry the same name: if rows 4 and 7 both match the key and 4 is
        // already cleared, the search goes on and returns 7.
        if (GameState::Collection.IsActive(id) || GameState::Collection.IsCleared(id)) continue;
        return id;
    }
    return -1;
}

}  // namespace orvane
