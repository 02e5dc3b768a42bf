/*
 * Start fetches the effect and adds a handler that lets each highlight begin. The two logging
 * methods are reached through the message table, and Update polls the two keys independently, so
 * both can act in one frame.
 */
#include "rendering/highlight/samples/HighlightEventsSample.h"

#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/PointerInput.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"

#include <string>

namespace orvane {

void HighlightEventsSample::Start() {
    effect = GetComponent<HighlightEffect>();
    if (effect) effect->beforeHighlightStart.Add([](engine::GameObject*) { return true; });
}

void HighlightEventsSample::HighlightStarted() { engine::Debug::Log(std::string(StartedText)); }

void HighlightEventsSample::HighlightEnded() { engine::Debug::Log(std::string(EndedText)); }

void HighlightEventsSample::Update() {
    if (PointerInput::KeyPressedThisFrame(FlashKey)) effect->Flash(engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 0.2f, 1.0f);
    if (PointerInput::KeyPressedThisFrame(GlowColorKey)) {
        // Separate statements fix the draw order as red, green, blue; written as constructor
        // arguments, the three calls would run in an unspecified order.
        const float r = engine::Random::value();
        const float g = engine::Random::value();
        const float b = engine::Random::value();
        effect->SetGlowColor(engine::Color(r, g, b, 1.0f));
    }
}

void HighlightEventsSample::RegisterMessages(engine::MessageTable<HighlightEventsSample>& table) {
    // The keys are HighlightEffect's own constants, so renaming the methods here does not change
    // which messages they receive.
    table.Add(std::string(HighlightEffect::HighlightStarted), &HighlightEventsSample::HighlightStarted)
        .Add(std::string(HighlightEffect::HighlightEnded), &HighlightEventsSample::HighlightEnded);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HighlightEventsSample, HighlightEventsSample)
