#pragma once

#include "field/area/CharacterScriptEntry.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

class CharacterBase;
class EventScriptAsset;

// What a field character has to say: candidate event scripts with conditions on the story state.
// Play picks the first candidate whose conditions hold, plays it and turns the character sideways
// towards the player while the event runs.
class EventScriptHolder : public engine::MonoBehaviour {
public:
    // The name tested against a script's names when the caller gives none.
    static constexpr std::string_view DefaultName = "Player";
    static constexpr std::string_view CopyErrorPrefix = "EventScriptHolder: the scripts could not be copied: ";
    static constexpr std::string_view NoScriptLog = "EventScriptHolder: no script matches.";

    // The character that carries the holder.
    engine::Ref<CharacterBase> Character;
    // Null before the first fill.
    std::optional<std::vector<CharacterScriptEntry>> Scripts;
    engine::Quaternion FacingRotation = engine::Quaternion::identity();
    engine::Quaternion SavedRotation = engine::Quaternion::identity();

    const engine::Ref<CharacterBase>& GetCharacter() const { return Character; }

    // Nothing for null; otherwise Scripts becomes a copy of the entries.
    void SetScripts(const std::vector<CharacterScriptEntry>* entries);
    // Empties the list (it stays a list).
    void ClearScripts();
    bool HasScripts() const { return Scripts && !Scripts->empty(); }
    // Plays the first script that the story state, the number and the name allow, and turns the
    // character to 90 degrees (faceRight) or 270 while the event runs.
    void Play(int32_t number, std::string_view name, bool faceRight);
    // False (nothing logged) during a scene switch, a playing script or a battle; otherwise the first
    // candidate that passes every test, false (logged when asked) when none passes or it has no script.
    bool SelectScript(int32_t number, std::string_view name, engine::Ref<EventScriptAsset>& script, bool logWhenNone) const;
    // Every id's membership in the collection's list equals expected (true for no ids).
    static bool AllIdsMatch(const std::vector<int32_t>& ids, bool expected);
    // Every id is registered in the collection.
    static bool AllIdsCollected(const std::vector<int32_t>& ids);

    // A character's prefab names the character; the stage builder fills the scripts.
    static void DescribeFields(engine::Fields<EventScriptHolder>& f);

protected:
    void OnDestroy() override;

private:
    void OnEventStarted();
    void OnEventFinished();
    void Unsubscribe();

    // Handlers on the script player's start and end events; 0 while not subscribed.
    uint64_t startHandler_ = 0;
    uint64_t endHandler_ = 0;
};

}  // namespace orvane
