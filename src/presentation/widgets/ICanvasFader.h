#pragma once

#include "task/CancellationToken.h"
#include "task/Task.h"

namespace orvane {

// What the event widgets fade of a canvas group; the HUD's canvas group fader implements it.
class ICanvasFader {
public:
    virtual ~ICanvasFader() = default;

    virtual float Alpha() const = 0;
    // Running tweens are not touched.
    virtual void SetAlpha(float alpha) = 0;
    // Sets from first.
    virtual task::Task<void> FadeAsync(float from, float to, float duration, task::CancellationToken token) = 0;
    virtual void HideImmediate() = 0;
    virtual void SetAlphaImmediate(float alpha) = 0;
};

}  // namespace orvane
