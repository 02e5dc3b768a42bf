#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "rx/ReactiveProperty.h"

#include <string>

namespace orvane {

// A text that scene events (buttons, animation events) publish for a TextChannelConsumer.
class TextChannel : public engine::MonoBehaviour {
public:
    // Notifies its observers only when the text changes.
    rx::ReactiveProperty<std::string> Text;

    void SetText(const std::string& text) { Text.SetValue(text); }
    // The same as SetText, for a second event binding.
    void SetTextAlt(const std::string& text) { Text.SetValue(text); }

    static void DescribeFields(engine::Fields<TextChannel>&) {}
    static void RegisterMessages(engine::MessageTable<TextChannel>& m) {
        m.Add("SetText", &TextChannel::SetText).Add("SetTextAlt", &TextChannel::SetTextAlt);
    }
};

}  // namespace orvane
