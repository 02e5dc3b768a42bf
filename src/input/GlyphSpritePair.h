#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// Two pictures of one glyph: the plain one and the alternate one.
struct GlyphSpritePair {
    engine::Ref<engine::Sprite> Plain;
    engine::Ref<engine::Sprite> Alternate;

    engine::Ref<engine::Sprite> Get(bool alternate) const { return alternate ? Alternate : Plain; }

    static void DescribeFields(engine::Fields<GlyphSpritePair>& f);
};

}  // namespace orvane
