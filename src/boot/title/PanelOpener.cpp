/*
 * Activates a panel and then moves the focus into it. The order matters because the focus service
 * selects only a shown control; without a Selection the focus is left where it was.
 */
#include "boot/title/PanelOpener.h"

#include "presentation/focus/SelectableNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

void PanelOpener::Open() {
    if (Panel) Panel->SetActive(true);
    if (Selection) SelectableNavigation::Instance()->SelectGameObject(Selection);
}

void PanelOpener::DescribeFields(engine::Fields<PanelOpener>& f) {
    f("Panel", &PanelOpener::Panel)("Selection", &PanelOpener::Selection);
}

void PanelOpener::RegisterMessages(engine::MessageTable<PanelOpener>& m) { m.Add("Open", &PanelOpener::Open); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PanelOpener, PanelOpener)
