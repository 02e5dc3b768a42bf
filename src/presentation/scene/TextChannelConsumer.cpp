/*
 * Receives the source channel's texts and resets the channel after them.
 */
#include "presentation/scene/TextChannelConsumer.h"

#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace orvane {

void TextChannelConsumer::Start() {
    // Set before subscribing, since a reactive property passes its current value to a new
    // subscriber at once and CheckMarker would throw.
    started_ = true;
    engine::Ref<TextChannelConsumer> self(this);
    Source->Text.Subscribe([self](const std::string& text) {
        if (self) self->OnText(text);
    }).AddTo(this);
}

void TextChannelConsumer::OnText(const std::string& text) {
    CheckMarker();
    lastText_ = text;
    // The channel notifies only on a change; without this write, the same text published twice
    // running would arrive once.
    Source->SetText(ResetText);
}

void TextChannelConsumer::CheckMarker() const {
    if (!started_) throw std::logic_error("TextChannelConsumer: a text arrived before the consumer started");
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TextChannelConsumer, TextChannelConsumer)
