#pragma once

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// The battle's cut-in panel: registers in the window loader's slot while it lives.
class BattleCutInPanel : public engine::MonoBehaviour {
public:
    // Leaves the slot and destroys the panel.
    void Close();

protected:
    void Awake() override;
};

}  // namespace orvane
