#include "presentation/hud/QuestTrackerHud.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::QuestTrackerHud, QuestTrackerHud)

namespace orvane {

void QuestTrackerHud::Start() {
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
