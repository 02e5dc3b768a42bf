#pragma once

#include "presentation/scene/TextChannel.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <string>

namespace orvane {

// Takes every text published on its channel and resets the channel to ResetText, so that the same
// text published again is seen again. Listens from Start until its component is destroyed.
class TextChannelConsumer : public engine::MonoBehaviour {
public:
    // What the channel holds between two texts.
    static constexpr const char* ResetText = "";

    engine::Ref<TextChannel> Source;

    const std::string& LastText() const { return lastText_; }

    void Start() override;
    // Keeps the text and resets the channel.
    void OnText(const std::string& text);
    // std::logic_error until the consumer has started.
    void CheckMarker() const;

    static void DescribeFields(engine::Fields<TextChannelConsumer>& f) { f("Source", &TextChannelConsumer::Source); }

private:
    bool started_ = false;
    std::string lastText_;
};

}  // namespace orvane
