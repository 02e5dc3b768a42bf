/*
 * Keeps a name marker window for each qualifying character in the scene registry. Update, driven
 * by the frame stream, walks the registry's list, creates, moves or drops entries in markers, and
 * finally sweeps out entries whose character is no longer listed. A new entry starts without a
 * window; Attach fills it in, either at once with a window the HUD has ready or later, when
 * CreateAsync has loaded one. Windows given up are deactivated, not destroyed.
 */
#include "ui/hud/markers/CharacterMarkerManager.h"

#include "boot/scenes/SceneDirector.h"
#include "character/player/PlayerController.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/status/CharacterStatus.h"
#include "presentation/popups/PlayerAnchor.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/markers/CharacterNameMarkerBinder.h"
#include "ui/hud/markers/CharacterMarkerLabel.h"
#include "ui/hud/markers/CharacterMarkerLayer.h"
#include "ui/hud/parts/CharacterMarkerHost.h"
#include "ui/hud/parts/HudPromptHub.h"
#include "ui/hud/prompts/HudPartLookup.h"
#include "ui/hud/prompts/StatCompareModel.h"

#include "engine/rendering/Camera.h"
#include "rx/ObservableSources.h"

#include <unordered_set>

namespace orvane {

namespace {

engine::Ref<CharacterMarkerHost> CurrentHost() {
    const engine::Ref<HudPopupSequencer> manager = HudPartLookup::Manager();
    return manager ? manager->characterMarkerHost : engine::Ref<CharacterMarkerHost>();
}

// Goes from the character's components to the status and asks it through IRangeFlags. A missing
// link on the way, or a status without that interface, counts as not blocked.
bool FirstStatBlocked(const CharacterBase& character) {
    const CharacterComponent* component = character.Components ? character.Components->Component.get() : nullptr;
    const auto* flags = component ? dynamic_cast<const IRangeFlags*>(component->Status.get()) : nullptr;
    return flags && flags->IsDepleted();
}

}  // namespace

CharacterMarkerManager::CharacterMarkerManager() {
    // The callback captures a raw this, so the subscription must not outlive the manager; Dispose
    // ends it.
    disposables_.Add(rx::EveryUpdate().Subscribe([this](const int64_t&) { Update(); }));
}

void CharacterMarkerManager::HideAll() {
    for (auto& [key, entry] : markers)
        if (entry.Window) entry.Window->SetActive(false);
    markers.clear();
}

// The erase invalidates the iterator passed in, so a caller must reset its own copy or not touch
// it again.
void CharacterMarkerManager::Drop(MarkerMap::iterator entry) {
    if (entry->second.Window) entry->second.Window->SetActive(false);
    markers.erase(entry);
}

void CharacterMarkerManager::Dispose() {
    disposables_.Dispose();
    markers.clear();
}

bool CharacterMarkerManager::Qualifies(const CharacterBase& character) const {
    if (!character.gameObject()->activeSelf()) return false;
    // activeSelf tells only of an object's own switch, so a character under a switched-off parent
    // has to be caught by a check of the parent.
    const engine::Ref<engine::Transform> parent = character.transformPtr()->parent();
    if (!parent || !parent->gameObject()->activeSelf()) return false;
    if (character.gameObject()->CompareTag(UnmarkedTag)) return false;
    // Relies on player_, which Update refreshes before it gets here; without a player no character
    // qualifies.
    return player_ && player_->IsExcluded(&character);
}

engine::Vector3 CharacterMarkerManager::LiftFor(const CharacterBase& character) {
    const engine::Ref<HudPromptHub> hub = HudPartLookup::PromptHub();
    if (!hub || !hub->IsCompareWindowShown() || !hub->StatModel) return engine::Vector3::zero();
    // Only the character being compared is raised, and only while the compare window is shown;
    // others get a zero offset.
    if (hub->StatModel->Target.Value().get() != &character) return engine::Vector3::zero();
    const std::shared_ptr<CharacterStatus> status = HudPartLookup::RegistryStatusOf(&character);
    const bool lowered = (status && status->MarkerLowered) || FirstStatBlocked(character);
    // The lift grows with the character's scale, so at scale 2 it is twice the constant. Position
    // adds it to the anchor's position before the window is placed.
    const float scale = character.transformPtr()->localScale().x;
    return engine::Vector3(0.0f, scale * (lowered ? LoweredCompareLift : CompareLift), 0.0f);
}

void CharacterMarkerManager::Update() {
    const engine::Ref<CharacterMarkerHost> host = CurrentHost();
    if (!host) return;
    const bool switching = SceneDirector::HasInstance() && SceneDirector::Instance()->IsSwitching();
    if (switching || !host->hudAvailable) {
        HideAll();
        return;
    }
    player_ = PlayerAnchor::FindController();
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    if (!player_ || !directory || !directory->Registry) {
        // No player this frame: no markers.
        HideAll();
        return;
    }
    // Collects every listed character, also those that do not qualify, so that the sweep at the
    // end removes only entries whose character left the list or was destroyed.
    std::unordered_set<const CharacterBase*> seen;
    for (const engine::Ref<CharacterBase>& character : directory->Registry->CharacterList) {
        if (!character) continue;
        seen.insert(character.get());
        auto found = markers.find(character.get());
        if (found != markers.end() && found->second.Character.get() != character.get()) {
            // An entry of a destroyed character at the same address.
            Drop(found);
            found = markers.end();
        }
        if (!Qualifies(*character)) {
            if (found != markers.end()) Drop(found);
            continue;
        }
        const engine::Vector3 offset = LiftFor(*character);
        if (found != markers.end()) {
            // An empty window means that it is still loading; the entry is left alone and Attach
            // will place the window.
            if (const engine::Ref<engine::GameObject> window = found->second.Window) {
                window->SetActive(true);
                Position(*window, character.get(), offset);
            }
            continue;
        }
        // The entry goes in before a window is requested. Attach looks it up to store the window,
        // and while CreateAsync waits, its presence keeps later frames from starting another load
        // for the same character.
        markers.emplace(character.get(), Entry{character, {}});
        currentCharacter = character;
        const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
        if (const engine::Ref<engine::GameObject> idle = hud ? hud->ShowWindow(MarkerWindowName) : engine::Ref<engine::GameObject>())
            Attach(*host, character, idle, offset);
        else
            CreateAsync(host, character, offset).Forget();
    }
    // A character that left the registry (or was destroyed) gives its window back.
    for (auto it = markers.begin(); it != markers.end();) {
        // erase returns the following iterator, so the loop steps forward itself only when the
        // entry stays.
        if (!it->second.Character || !seen.contains(it->first)) {
            if (it->second.Window) it->second.Window->SetActive(false);
            it = markers.erase(it);
        } else {
            ++it;
        }
    }
}

// The parameters are taken by value because the coroutine goes on after the call in Update has
// returned, when references to its locals would dangle.
task::Task<void> CharacterMarkerManager::CreateAsync(engine::Ref<CharacterMarkerHost> host,
                                                      engine::Ref<CharacterBase> character, engine::Vector3 offset) {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (!hud || !host) co_return;
    const engine::Ref<engine::GameObject> window = co_await hud->OpenWindowAsync(MarkerWindowName, host->transform(), true);
    // The manager may have gone with the HUD while the window loaded.
    if (!window || !host || !host->manager || host->manager.get() != this) {
        if (window) window->SetActive(false);
        co_return;
    }
    Attach(*host, character, window, offset);
}

void CharacterMarkerManager::Attach(CharacterMarkerHost& host, const engine::Ref<CharacterBase>& character,
                                    const engine::Ref<engine::GameObject>& window, const engine::Vector3& offset) {
    auto found = character ? markers.find(character.get()) : markers.end();
    // The character may have been dropped or destroyed while its window loaded; the window is then
    // hidden instead of being shown for nobody.
    if (found == markers.end()) {
        window->SetActive(false);
        return;
    }
    window->SetActive(true);
    window->transform()->SetParent(host.transformPtr(), false);
    lastMarker.SetValue(window);
    // Stored before the layer copies the map, or the copy would hold this entry without its window
    // and the layer would skip it.
    found.value().Window = window;
    if (binder && binder->layer) binder->layer->SetMarkers(markers);
    if (const engine::Ref<CharacterMarkerLabel> label = window->GetComponent<CharacterMarkerLabel>())
        label->Init(*character, host);
    Position(*window, character.get(), offset);
}

void CharacterMarkerManager::Position(engine::GameObject& window, const CharacterBase* character,
                                      const engine::Vector3& offset) {
    // Without a character, a camera or an anchor the window stays where it was.
    if (!character || !engine::Camera::main()) return;
    const engine::Ref<engine::Transform> anchor = HudPartLookup::AnchorOf(character);
    if (!anchor) return;
    HudPartLookup::Place(*window.transformPtr(), anchor->position() + offset);
}

}  // namespace orvane
