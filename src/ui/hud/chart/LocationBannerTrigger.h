#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/Disposable.h"

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

class LocationBanner;
class LocationWatcher;

// Plays the progress banner for each day phase the HUD's location watcher reports (once for the
// current phase when it starts), past the first stage; a change during a scene switch plays when
// the switch has loaded its scene.
class LocationBannerTrigger : public engine::MonoBehaviour {
public:
    static constexpr const char* PlayLog = "LocationBannerTrigger: the day phase changed; the progress banner plays";
    static constexpr const char* DeferredPlayLog =
        "LocationBannerTrigger: the scene switch has loaded; the deferred progress banner plays";
    static constexpr const char* NoWatcherLog = "LocationBannerTrigger: the HUD has no location watcher yet";

    std::shared_ptr<LocationWatcher> watcher;
    engine::Ref<LocationBanner> banner;

    static void DescribeFields(engine::Fields<LocationBannerTrigger>& f);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPhaseChanged(std::int32_t phase);
    void Play();

    rx::Disposable subscription_;
};

}  // namespace orvane
