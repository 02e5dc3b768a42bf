#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The HUD's status panel as battles see it: a flag raised while the boss intro plays and the part
// that the battle override flags hide.
class HudStatusPanel : public engine::MonoBehaviour {
public:
    bool IntroActive = false;
    engine::Ref<engine::GameObject> overridePart;

    // Shows or hides the override part; nothing without one.
    void SetOverridePartShown(bool shown) const {
        if (overridePart) overridePart->SetActive(shown);
    }

    static void DescribeFields(engine::Fields<HudStatusPanel>& f) { f("overridePart", &HudStatusPanel::overridePart); }
};

}  // namespace orvane
