#pragma once

#include "field/map/SpawnPoints.h"
#include "input/InputLock.h"
#include "masterdata/tables/MapData.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvane {

class CharacterBase;
class FieldSwitchPanel;
class IMapGraphProvider;
class MapController;
class PlayerController;

// One walk of the player's character without input during a map change: out to an exit's walk
// target (UseIndex), or from the arrival gate into the new map. Ticked every frame until it arrives
// or gives up (5 s, or standing still after the first second).
class ArrivalWalk {
public:
    enum class Outcome { Walking, Arrived, GaveUp };

    bool Started = false;
    engine::Vector3 LastPosition;
    engine::Vector3 StartPosition;
    engine::Ref<CharacterBase> Character;
    engine::Ref<PlayerController> Player;
    rx::Disposable Ticker;
    bool Ticking = false;
    float Elapsed = 0.0f;
    std::function<void()> OnArrived;
    engine::Ref<MapController> Controller;
    bool UseIndex = false;
    engine::Vector3 Target;
    engine::Vector2 StartXZ;
    float PlannedDistance = 0.0f;
    float DeltaX = 0.0f;
    float DeltaZ = 0.0f;

    Outcome Result = Outcome::Walking;
    // The frames the walk began (set up) and ended, -1 before.
    int32_t StartFrame = -1;
    int32_t EndFrame = -1;
    // The physics time the walk saw last.
    double LastFixedTime = -1.0;

    // One frame of the walk.
    void Step();

private:
    void Arrive();
    void GiveUp();
    void End();
    // The player is in a body it took over (the body walks, not the soul).
    bool HasSwitchTarget() const;
};

// The field map's part of a map change: leaving through an exit or straight to a map (saved at the
// exit unless an event plays, the day advanced where a map that is no sub-area is left or entered,
// the scene switch asked with the map-change lock held), the arrival walk in the new map, and the
// finish once the director and the HUD are idle. Lives on the exit hub's object.
class MapController : public engine::MonoBehaviour {
public:
    // Held from the exit request until the player has walked into the new map.
    static constexpr InputLock TravelLock = InputLock::Block;
    // The one pair of maps whose connection depends on the side the player leaves by.
    static constexpr int32_t SideMapA = 7;
    static constexpr int32_t SideMapB = 10;
    static constexpr float WalkTimeLimit = 5.0f;
    static constexpr float StuckCheckAfter = 1.0f;
    static constexpr float StuckDistance = 0.01f;
    static constexpr float ArrivalRadius = 0.01f;
    static constexpr float MinDirectionLength = 1e-5f;
    // The state of a character that stays without navigation when the map change finishes.
    static constexpr int32_t KeepStillState = 77;
    // The event sent to a walker that waits in the air for landing.
    static constexpr int32_t LandingEvent = 16;
    // The player's registry name, also the tag of the soul; the tag of a body the player drives.
    static constexpr const char* PlayerName = "Player";
    static constexpr const char* PlayerTag = "Player";
    static constexpr const char* AlternatePlayerTag = "Player";
    static constexpr const char* MapGraphName = "MapGraph";
    // The text-table key of the event a map change starts when it finishes in that map.
    static constexpr const char* PendingEventKey = "PendingMapEvent";
    static constexpr const char* GaveUpLog = "MapController: the arrival walk did not reach its target; going on";
    static constexpr const char* DefaultTargetLog = "MapController: no walk target; walking to {0} from {1}";
    static constexpr const char* StartLog = "MapController: the arrival walk starts at {0}";
    static constexpr const char* NoCyclePanelLog = "MapController: no map graph or switch panel to advance the day with";
    static constexpr const char* NoStatusLog = "MapController: character '{0}' has no status set-up; its navigation is left as it is";

    // Runner and test hooks, raised as the trip goes on.
    // An exit starts a trip: (index, kind).
    static inline engine::Event<int32_t, int32_t> ExitTaken;
    // The trip asks its switch: (scene, saved: map id and position, or none).
    static inline engine::Event<const std::string&, const std::optional<std::pair<int32_t, engine::Vector3>>&> SwitchAsked;
    // A walk ended (arrived or gave up).
    static inline engine::Event<const ArrivalWalk&> WalkEnded;
    // The new map's controller finished the change.
    static inline engine::Event<> ChangeFinished;
    // No arrival waiting, no current controller and no hook handlers, as in a fresh process.
    static void ResetForTests();

    rx::Disposable FinishSubscription;
    bool ExitRequested = false;
    bool ExitArmed = false;

    // The walk running or last run by this controller.
    std::shared_ptr<ArrivalWalk> CurrentWalk;

    void Awake() override;
    // Takes the arrival the last switch left for the map this controller belongs to.
    void Start() override;

    bool CanFinishMapChange() const;
    void ChangeMap(int32_t mapId);
    void UseExit(int32_t index, const std::shared_ptr<SpawnPoints>& points);
    void UseExitUnchecked(int32_t index, const std::shared_ptr<SpawnPoints>& points);
    void SetExitArmed(bool armed) {
        if (ExitRequested) ExitArmed = armed;
    }
    void ClearExitRequest() { ExitRequested = false; }
    void EnterMap(bool useIndex, int32_t index, const std::shared_ptr<SpawnPoints>& points,
                  std::function<void()> onArrived, bool sideDependent);
    void FinishMapChange();
    void StopPartyNavigation();
    static void ReleaseTravelLock(bool useIndex);

    // Whether the HUD shows a full-screen window (false without a HUD chain).
    static bool IsOverlayOpen();
    // The character the map change moves: the body the player drives, else the soul.
    static engine::Ref<CharacterBase> TravellerOf(const PlayerController& player);
    static engine::Ref<PlayerController> FindPlayer();
    // The map-graph provider of the scene registry, null without one.
    static engine::Ref<IMapGraphProvider> FindMapGraph();
    // The row of the map whose scene (either look) has the name; absent when none.
    static MapData RowOfScene(const std::string& sceneName);
    static bool IsSideDependent(const MapData& a, const MapData& b);

private:
    struct PendingArrival {
        int32_t index = 0;
        bool sideDependent = false;
        bool fadeIn = false;
        // The scene switched to; only its controller takes the arrival.
        std::string scene;
    };

    void TravelThroughExit(int32_t index, const std::shared_ptr<SpawnPoints>& points, bool confirmed);
    void TravelToExitMap(const MapData& currentRow, const MapData& targetRow, const std::shared_ptr<SpawnPoints>& points,
                         int32_t index);
    // Asks the scene director for the scene; false (nothing changed) while it is busy. With
    // advanceOnLoading the day cycle advances when the old scene has left.
    bool SwitchToMapScene(const std::string& sceneName, bool arrival, const PendingArrival& pending,
                          bool advanceOnLoading);
    static void AdvanceCycle();
    static void OnSwitchLoaded(PendingArrival pending, const std::string& scene);
    void Arrive(const PendingArrival& pending);

    // The arrival the switch left until the new map's controller starts.
    static inline std::optional<PendingArrival> pendingArrival_;
    // The started controller of the current scene.
    static inline engine::Ref<MapController> current_;
};

}  // namespace orvane
