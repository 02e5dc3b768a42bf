#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <string_view>

namespace orvane {

class HighlightEffect;

// Listens to the highlight of its own object: never vetoes a start, logs the start and end messages,
// flashes on one key and recolours the glow at random on another.
class HighlightEventsSample : public engine::MonoBehaviour {
public:
    engine::Ref<HighlightEffect> effect;

    static constexpr std::string_view FlashKey = "f";
    static constexpr std::string_view GlowColorKey = "c";
    static constexpr std::string_view StartedText = "Highlight started";
    static constexpr std::string_view EndedText = "Highlight ended";

    void Start() override;
    void Update() override;
    // Receivers of the effect's start and end messages.
    void HighlightStarted();
    void HighlightEnded();

    static void RegisterMessages(engine::MessageTable<HighlightEventsSample>& table);
};

}  // namespace orvane
