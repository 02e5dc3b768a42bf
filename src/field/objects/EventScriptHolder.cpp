/*
 * Chooses an event script for a character from a list of conditional candidates and plays it, with
 * the character turned for as long as the event runs. Play asks SelectScript for a candidate,
 * stores the facing rotation and subscribes to the player's start and end events. The start
 * handler applies that rotation and the end handler puts the saved one back. The order of the
 * candidates matters, since the first match wins.
 */
#include "field/objects/EventScriptHolder.h"

#include "boot/scenes/SceneDirector.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/objects/TransformUtil.h"
#include "foundation/state/GameState.h"
#include "states/kinda/KindACharacter.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orvane {

// Here, where the character's type is complete.
void EventScriptHolder::DescribeFields(engine::Fields<EventScriptHolder>& f) { f("Character", &EventScriptHolder::Character); }
namespace {

// The secondary flag tests the total of a name instead of its count. An empty list passes, so a
// candidate without names has no such condition.
bool AllCounted(const std::vector<std::string>& names, bool secondary) {
    return std::all_of(names.begin(), names.end(), [secondary](const std::string& name) {
        return secondary ? GameState::Flags.GetTotal(name) != 0 : GameState::Flags.GetCount(name, false) != 0;
    });
}

}  // namespace

void EventScriptHolder::SetScripts(const std::vector<CharacterScriptEntry>* entries) {
    if (!entries) return;
    try {
        Scripts = *entries;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(CopyErrorPrefix) + e.what());
    }
}

void EventScriptHolder::ClearScripts() {
    if (Scripts) Scripts->clear();
}

// False is not the opposite of true here. With 3 cleared and 7 not, the ids 3 and 7 fail both
// ways: expected true fails at 7, expected false at 3.
bool EventScriptHolder::AllIdsMatch(const std::vector<int32_t>& ids, bool expected) {
    const std::vector<int32_t>& list = GameState::Collection.ClearedIds();
    return std::all_of(ids.begin(), ids.end(), [&](int32_t id) {
        return (std::find(list.begin(), list.end(), id) != list.end()) == expected;
    });
}

bool EventScriptHolder::AllIdsCollected(const std::vector<int32_t>& ids) {
    return std::all_of(ids.begin(), ids.end(), [](int32_t id) { return GameState::Collection.IsCleared(id); });
}

bool EventScriptHolder::SelectScript(int32_t number, std::string_view name, engine::Ref<EventScriptAsset>& script,
                                     bool logWhenNone) const {
    // Cleared first, so the caller never keeps an old script after a false result.
    script = {};
    if (SceneDirector::HasInstance() && SceneDirector::Instance()->IsSwitching()) return false;
    if (EventScriptPlayer::IsPlaying()) return false;
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    if (battle && battle->IsBusy()) return false;
    const std::string_view tested = name.empty() ? DefaultName : name;
    if (Scripts) {
        for (const CharacterScriptEntry& entry : *Scripts) {
            // A script that is not repeatable drops out once its own name has a count, which lets
            // a later candidate take its place.
            if (entry.Script && !entry.Script->Repeatable && GameState::Flags.GetCount(entry.Script->Name(), false) != 0)
                continue;
            if (!AllCounted(entry.TextList2, false) || !AllCounted(entry.TextList3, true)) continue;
            if (!AllIdsMatch(entry.IntList1, true) || !AllIdsMatch(entry.IntList2, false)) continue;
            if (!AllIdsCollected(entry.IntList3) || !AllIdsCollected(entry.IntList4)) continue;
            // Number 0 in an entry accepts any number, and an empty name list accepts any name.
            if (entry.Number != 0 && entry.Number != number) continue;
            if (!entry.Names.empty() && !entry.ContainsName(tested)) continue;
            script = entry.Script;
            // The search ends at the first match even if that entry has no script; later
            // candidates are not tried as a substitute.
            break;
        }
    }
    if (script) return true;
    if (logWhenNone) engine::Debug::LogError(NoScriptLog);
    return false;
}

void EventScriptHolder::Play(int32_t number, std::string_view name, bool faceRight) {
    // Leaves before SelectScript, so a character with nothing to say does not log the missing
    // match as an error.
    if (!HasScripts()) return;
    const engine::Ref<EventScriptPlayer> player = EventScriptPlayer::Instance();
    engine::Ref<EventScriptAsset> script;
    if (!SelectScript(number, name, script, true)) return;
    player->EnsureInitialized();
    // Has to be set before the player starts, because OnEventStarted reads it from within Play.
    FacingRotation = engine::Quaternion::Euler(0.0f, faceRight ? 90.0f : 270.0f, 0.0f);
    // The player raises its start event while it starts the script, so the handlers come first
    // (one pair at a time; each removes itself once it has run). A refused play keeps none.
    if (!startHandler_) startHandler_ = EventScriptPlayer::EventStarted().Add([this] { OnEventStarted(); }, this);
    if (!endHandler_) endHandler_ = EventScriptPlayer::EventFinished().Add([this] { OnEventFinished(); }, this);
    // Without this, the handlers of a refused script would react to the next event, which may
    // belong to another character.
    if (!player->Play(script, false)) Unsubscribe();
}

void EventScriptHolder::OnEventStarted() {
    if (!Character) return;
    SavedRotation = transform()->rotation();
    // Cleared for the length of the event and set again in OnEventFinished; other kinds of
    // character are only turned.
    if (auto* kindA = dynamic_cast<KindACharacter*>(Character.get())) kindA->ActiveFlag = false;
    TransformUtil::SetRotation(Character->transform(), FacingRotation, true);
    EventScriptPlayer::EventStarted().Remove(startHandler_);
    startHandler_ = 0;
}

void EventScriptHolder::OnEventFinished() {
    if (!Character) return;
    TransformUtil::SetRotation(Character->transform(), SavedRotation, true);
    if (auto* kindA = dynamic_cast<KindACharacter*>(Character.get())) kindA->ActiveFlag = true;
    EventScriptPlayer::EventFinished().Remove(endHandler_);
    endHandler_ = 0;
}

// Removes by owner, so it also works when just one of the two handlers is left, as after the start
// event.
void EventScriptHolder::Unsubscribe() {
    EventScriptPlayer::EventStarted().RemoveOwner(this);
    EventScriptPlayer::EventFinished().RemoveOwner(this);
    startHandler_ = endHandler_ = 0;
}

// The handlers capture a raw pointer to this object and must not outlive it.
void EventScriptHolder::OnDestroy() { Unsubscribe(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EventScriptHolder, EventScriptHolder)
