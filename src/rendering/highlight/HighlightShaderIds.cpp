/*
 * Fills the id table on the first call to Table, asking the engine for each property's id in table
 * order.
 */
#include "rendering/highlight/HighlightShaderIds.h"

#include "engine/rendering/Shader.h"

namespace orvane {

const HighlightShaderIds::Ids& HighlightShaderIds::Table() {
    static const Ids ids{
#define ORVANE_HIGHLIGHT_ID_VALUE(name, text) engine::Shader::PropertyToID(text),
        ORVANE_HIGHLIGHT_SHADER_IDS(ORVANE_HIGHLIGHT_ID_VALUE)
#undef ORVANE_HIGHLIGHT_ID_VALUE
    };
    return ids;
}

}  // namespace orvane
