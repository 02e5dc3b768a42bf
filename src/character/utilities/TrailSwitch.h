#pragma once

#include "rendering/trail/MeshTrail.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Switches a trail effect on and off for scene events.
class TrailSwitch : public engine::MonoBehaviour {
public:
    engine::Ref<MeshTrail> Trail;

    // The trail is active and enabled.
    bool IsActive() const;
    // Enables the trail and starts its emission; with restart, runs the restart hook.
    virtual void Enable(bool restart);
    // Enable(true), then drops the trail's points.
    void Restart();
    // Stops emitting; the drawn trail remains.
    void StopEmitting();
    void Disable();

    static void DescribeFields(engine::Fields<TrailSwitch>& f) { f("Trail", &TrailSwitch::Trail); }
    static void RegisterMessages(engine::MessageTable<TrailSwitch>& m);

protected:
    // Runs when the trail is enabled for a restart.
    virtual void OnRestart() {}
};

}  // namespace orvane
