#pragma once

#include "ui/hud/battle/UnitGauge.h"
#include "ui/hud/battle/UnitNameFollower.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <memory>

namespace orvane {

class UnitWindowHandle;

// A unit window: on start it takes the window loader's current handle and binds its name follower
// and gauge to the handle's unit.
class UnitWindow : public engine::MonoBehaviour {
public:
    std::shared_ptr<UnitWindowHandle> handle;
    engine::Ref<UnitNameFollower> nameFollower;
    engine::Ref<UnitGauge> gauge;

    // Shows or hides the handle's window.
    void SetVisible(bool visible) const;

    static void DescribeFields(engine::Fields<UnitWindow>& f) {
        f("nameFollower", &UnitWindow::nameFollower)("gauge", &UnitWindow::gauge);
    }

protected:
    void Start() override;
};

}  // namespace orvane
