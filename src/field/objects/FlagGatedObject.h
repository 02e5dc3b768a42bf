#pragma once

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/Disposable.h"

#include <string>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// Shows or hides a placed object by two lists of story flags, switching the event points on it
// with it, and leaves one decal the first time it shows. While hidden it is looked at again every
// frame (unless disabled, a script plays or a battle runs).
class FlagGatedObject : public engine::MonoBehaviour {
public:
    std::vector<std::string> RequiredFlags;
    std::vector<std::string> BlockingFlags;
    // Where the decal goes; no decal without one.
    engine::Ref<engine::Component> DecalAnchor;
    bool DecalSpawned = false;
    // The last answer of ShouldBeActive.
    bool LastVisible = false;

    bool Disabled() const { return disabled_; }
    void SetDisabled(bool value) { disabled_ = value; }

    // Takes the flag lists and applies them at once; from the first call on, every frame in which
    // the object is inactive runs Refresh.
    void Setup(const std::vector<std::string>& required, const std::vector<std::string>& blocking);
    void Start() override;
    // Unless disabled, a script plays or a battle runs: applies the flags and tries the decal.
    void Refresh();
    // Applies ShouldBeActive when forced or when it changed: the object's active flag, then its
    // event points.
    void UpdateVisibility(bool force);
    void SetActive(bool active);
    // Enables or disables every event point on the object and its active children.
    void SetEventPointsEnabled(bool enabled);
    // Spawns the decal at the anchor through the registered decal spawner, once, while active.
    void TrySpawnDecal();
    // Both lists empty: shown; a blocking flag set: hidden; no required flags or one of them set:
    // shown; else hidden. A flag is set when its committed count is above 0.
    bool ShouldBeActive() const;

    static void DescribeFields(engine::Fields<FlagGatedObject>& f);

private:
    bool disabled_ = false;
    rx::Disposable inactiveFrames_;
};

}  // namespace orvane
