#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "task/Task.h"

#include <tsl/ordered_map.h>

#include <vector>

namespace orvane {

class CharacterBase;
class CharacterNameMarkerBinder;
class CharacterMarkerHost;

// Decides every frame which characters carry a name marker (those of the scene the player's
// controller excludes), takes or makes their windows and places them, lifted over a character the
// stat comparison shows.
class CharacterMarkerManager {
public:
    // The window prefab of a marker.
    static constexpr const char* MarkerWindowName = "HudCharacterMarker";
    // Characters with this tag never carry a marker.
    static constexpr const char* UnmarkedTag = "NoNameMarker";
    // The lift over a compared character, times its scale x; the lower one while its markers sit
    // lower or its first stat is blocked.
    static constexpr float CompareLift = 1.5f;
    static constexpr float LoweredCompareLift = 0.75f;

    // A marked character and its window; the window is none while it is on its way.
    struct Entry {
        engine::Ref<CharacterBase> Character;
        engine::Ref<engine::GameObject> Window;
    };
    using MarkerMap = tsl::ordered_map<const CharacterBase*, Entry>;

    // Subscribes Update to every frame.
    CharacterMarkerManager();
    ~CharacterMarkerManager() { disposables_.Dispose(); }
    CharacterMarkerManager(const CharacterMarkerManager&) = delete;
    CharacterMarkerManager& operator=(const CharacterMarkerManager&) = delete;

    MarkerMap markers;
    rx::ReactiveProperty<engine::Ref<engine::GameObject>> lastMarker;
    engine::Ref<CharacterBase> currentCharacter;
    engine::Ref<CharacterNameMarkerBinder> binder;

    void Update();
    task::Task<void> CreateAsync(engine::Ref<CharacterMarkerHost> host, engine::Ref<CharacterBase> character,
                                 engine::Vector3 offset);
    void Attach(CharacterMarkerHost& host, const engine::Ref<CharacterBase>& character,
                const engine::Ref<engine::GameObject>& window, const engine::Vector3& offset);
    // Places the window over the character's overhead anchor raised by the offset; nothing when the
    // character is gone or has no anchor, or there is no camera.
    static void Position(engine::GameObject& window, const CharacterBase* character, const engine::Vector3& offset);
    // Deactivates every window (back to the pool) and forgets every entry.
    void HideAll();
    bool IsDisposed() const { return disposables_.IsDisposed(); }
    // Ends the per-frame work and forgets the entries.
    void Dispose();

private:
    bool Qualifies(const CharacterBase& character) const;
    static engine::Vector3 LiftFor(const CharacterBase& character);
    void Drop(MarkerMap::iterator entry);

    rx::CompositeDisposable disposables_;
    engine::Ref<class PlayerController> player_;
};

}  // namespace orvane
