#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"

#include <array>
#include <string>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// One glyph of a database: an input control path and four pictures, numbered 2 x first flag +
// second flag (0 neither flag, 1 only the second, 2 only the first, 3 both).
struct GlyphEntry {
    std::string Path;
    engine::Ref<engine::Sprite> Picture0;
    engine::Ref<engine::Sprite> Picture1;
    engine::Ref<engine::Sprite> Picture2;
    engine::Ref<engine::Sprite> Picture3;

    const engine::Ref<engine::Sprite>& Picture(bool firstFlag, bool secondFlag) const;

    static void DescribeFields(engine::Fields<GlyphEntry>& f);
};

}  // namespace orvane
