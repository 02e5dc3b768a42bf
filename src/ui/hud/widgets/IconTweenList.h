#pragma once

#include "presentation/widgets/GraphicFader.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "task/CancellationToken.h"
#include "task/Task.h"

#include <cstdint>
#include <vector>

namespace orvane {

// A fixed list of graphics faded together between transparent and opaque black: the event UI's
// layered black cover.
class IconTweenList : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<GraphicFader>> Faders;

    // Every fader from transparent to opaque black at once; ends when the last fade ends.
    task::Task<void> FadeToBlackAsync(float duration, task::CancellationToken token);
    task::Task<void> FadeFromBlackAsync(float duration, task::CancellationToken token);
    // Every fader to transparent black at once (disabled); the number of faders.
    int32_t ResetAll();
    // Every fader to opaque black at once; the number of faders.
    int32_t SetAllBlack();

    static void DescribeFields(engine::Fields<IconTweenList>& f) { f("Faders", &IconTweenList::Faders); }

private:
    task::Task<void> FadeAll(engine::Color from, engine::Color to, float duration, const task::CancellationToken& token);
    int32_t SetAll(engine::Color color);
};

}  // namespace orvane
