#pragma once

#include "event/commands/MilestoneFlagTable.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// A scene's value in the settings' lookup list (the event camera's lens shift).
struct EventPlayerSettingsEntry {
    std::string Key;
    float Value = 0.0f;

    static void DescribeFields(engine::Fields<EventPlayerSettingsEntry>& f);
};

// The event player's settings asset, shared with the event camera: the names of the scene children
// the player hands to its services, the per-scene lookup values and the milestone flag table.
class EventPlayerSettings : public engine::ScriptableObject {
public:
    // The scene child that carries the event virtual camera.
    std::string CameraChildName = "EventCamera";
    // The scene child handed to the effect service; empty for none.
    std::string EffectRootName;
    // Handed to the message window when the player initialises.
    engine::Ref<engine::Object> MessageSettings;
    engine::Ref<engine::Object> Reference2;
    engine::Ref<engine::Object> Reference3;
    engine::Ref<engine::Object> Reference4;
    float ValueA = -1.0f;
    float ValueB = -0.28f;
    // What Lookup answers when no entry matches.
    float DefaultValue = -0.4f;
    std::vector<EventPlayerSettingsEntry> Entries;
    std::vector<engine::Ref<engine::Object>> SecondList;
    float ValueC = 0.0f;
    // The tracked story flags of the milestone level.
    std::shared_ptr<const MilestoneFlagTable> MilestoneFlags = std::make_shared<MilestoneFlagTable>();

    // The value of the first entry whose key equals the text, else DefaultValue.
    float Lookup(std::string_view key) const;

    static void DescribeFields(engine::Fields<EventPlayerSettings>& f);
};

}  // namespace orvane
