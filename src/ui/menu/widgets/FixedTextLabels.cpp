#include "ui/menu/widgets/FixedTextLabels.h"

#include "engine/core/TypeRegistry.h"
#include "ui/tmp/TMP_Text.h"

#include <string>

namespace orvane {

void FixedTextLabels::Apply() {
    const std::array<engine::Ref<ui::TMP_Text>, 3> labels{first, second, third};
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i]) labels[i]->set_text(std::string(Texts[i]));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FixedTextLabels, FixedTextLabels)
