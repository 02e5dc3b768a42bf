/*
 * Declares a component that holds its labels twice: as three single references and as an array,
 * which Start fills from them so that labels and texts can be paired by index.
 */
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <array>
#include <string>
#include <string_view>

namespace ui {
class TextMeshPro;
}

namespace orvane {

// Fills three world-space labels with fixed texts at start.
class LabelTextSample : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TextMeshPro> label1;
    engine::Ref<ui::TextMeshPro> label2;
    engine::Ref<ui::TextMeshPro> label3;
    std::array<engine::Ref<ui::TextMeshPro>, 3> labels;
    std::array<std::string, 3> texts;

    static constexpr std::array<std::string_view, 3> LabelTexts = {"Outline", "Glow", "See-through"};

    // Only the single references are described; Start overwrites both arrays whatever they held.
    static void DescribeFields(engine::Fields<LabelTextSample>& f) {
        f("label1", &LabelTextSample::label1)("label2", &LabelTextSample::label2)("label3", &LabelTextSample::label3);
    }

    void Start() override;
};

}  // namespace orvane
