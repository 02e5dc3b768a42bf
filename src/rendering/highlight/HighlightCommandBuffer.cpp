// The effect's drawing for one camera, recorded into its own command buffer.
#include "rendering/highlight/HighlightEffect.h"

namespace orvane {

// Records nothing yet: the passes join with the drawing, so the buffer stays marked for clearing
// and the render entry hands out none.
void HighlightEffect::BuildCommandBuffer(engine::Camera* /*camera*/, bool /*clearStencil*/) {}

}  // namespace orvane
