#pragma once

#include "presentation/hud/QuestTrackerView.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

// Relays what game code sets for the quest tracker to the HUD's tracker view.
class QuestTrackerHud : public engine::MonoBehaviour {
public:
    rx::ReactiveProperty<std::shared_ptr<void>> ValueProperty;
    rx::ReactiveProperty<bool> FlagProperty;
    engine::Ref<QuestTrackerView> View;
    // The objective marker the battle's unit panels installed, or none.
    engine::Ref<engine::GameObject> TrackedMarker;

    // True without a view, else the view's own target flag.
    bool GetTargetFlag() const;
    // The id of the first residual-thoughts quest row named by the key that is neither active nor
    // cleared in the game state's collection; -1 when none qualifies.
    int32_t FindOpenEntryId(const std::string& key) const;

    static void DescribeFields(engine::Fields<QuestTrackerHud>& f) { f("View", &QuestTrackerHud::View); }

protected:
    void Start() override;
};

}  // namespace orvane
