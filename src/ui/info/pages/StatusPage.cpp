/*
 * Carries the player's values from a SoulStatusModel, made on the first Refresh, to the gauge
 * panel and the list panel. The model is re-read before either panel is touched. Its ControlsBody
 * then decides whether the gauges come from Screen or from the model's own status, while the stat
 * lines and growth counters come from the model in both cases.
 */
#include "ui/info/pages/StatusPage.h"

#include "character/status/StatusSetup2.h"
#include "gameplay/stats/CharacterStats.h"
#include "ui/info/pages/ModelPreviewSpawner.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::StatusPage, StatusPage)

namespace orvane {

void StatusPage::DescribeFields(engine::Fields<StatusPage>& f) {
    f("Panels", &StatusPage::Panels)("Screen", &StatusPage::Screen);
}

void StatusPage::Refresh() {
    if (!Model) Model = std::make_unique<SoulStatusModel>();
    Model->Refresh();
    // Without a player controller or its status there is nothing to show.
    if (!Model->Status || !Panels) return;
    if (Panels->GaugePanel) {
        if (Model->ControlsBody) {
            // Used when Screen is unset; the null status passed along with them leaves the gauges
            // as they are.
            static const StatusGaugePanel::BuffEntries noBuffs;
            static const StatusGaugePanel::ItemEffectEntries noItems;
            Panels->GaugePanel->Refresh(Screen ? Screen->CurrentStatus.get() : nullptr,
                                        Screen ? Screen->BuffEntries : noBuffs,
                                        Screen ? Screen->ItemEffectEntries : noItems);
        } else {
            Panels->GaugePanel->RefreshSimple(Model->Status.get());
        }
    }
    if (!Panels->ListPanel) return;
    Panels->ListPanel->ShowStats(Model->StatPairs, true);
    Panels->ListPanel->ShowGrowth(Model->Status->Level ? Model->Status->Level->Value() : 0, Model->GrowthCost);
}

}  // namespace orvane
