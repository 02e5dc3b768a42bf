/*
 * Start gathers the three label fields into an array, copies the fixed texts into strings and
 * gives label i text i.
 */
#include "rendering/highlight/samples/LabelTextSample.h"

#include "engine/core/TypeRegistry.h"
#include "ui/tmp/TMP_Text.h"

namespace orvane {

void LabelTextSample::Start() {
    labels = {label1, label2, label3};
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = std::string(LabelTexts[i]);
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->set_text(texts[i]);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::LabelTextSample, LabelTextSample)
