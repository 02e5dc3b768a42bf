/*
 * Registers the settings asset with the engine's type registry, describes its fields and those of
 * its entries by name, and answers lookups by key from the entry list.
 */
#include "event/player/EventPlayerSettings.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::EventPlayerSettings, EventPlayerSettings)

namespace orvane {

void EventPlayerSettingsEntry::DescribeFields(engine::Fields<EventPlayerSettingsEntry>& f) {
    f("Key", &EventPlayerSettingsEntry::Key)("Value", &EventPlayerSettingsEntry::Value);
}

// Scans in list order with an exact, case-sensitive comparison, so the first of duplicate keys
// wins. With entries a=0.1 and a=0.3 and the default -0.4, a gives 0.1 and b gives -0.4.
float EventPlayerSettings::Lookup(std::string_view key) const {
    for (const auto& entry : Entries)
        if (entry.Key == key) return entry.Value;
    return DefaultValue;
}

void EventPlayerSettings::DescribeFields(engine::Fields<EventPlayerSettings>& f) {
    using S = EventPlayerSettings;
    f("CameraChildName", &S::CameraChildName)("EffectRootName", &S::EffectRootName)("MessageSettings",
                                                                                     &S::MessageSettings)(
        "Reference2", &S::Reference2)("Reference3", &S::Reference3)("Reference4", &S::Reference4)("ValueA", &S::ValueA)(
        "ValueB", &S::ValueB)("DefaultValue", &S::DefaultValue)("Entries", &S::Entries)("SecondList", &S::SecondList)(
        "ValueC", &S::ValueC);
}

}  // namespace orvane
