#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// One statistic of the current play record, chosen by its kind (0 to 26): the names of the leading
// items, foods, defeated characters and skills, the record's counters and the revival counts.
class PlayRecordLabel : public engine::MonoBehaviour {
public:
    static constexpr int32_t KindCount = 27;
    // Follows the real number of kind 6.
    static constexpr std::string_view WeightSuffix = " pt";

    engine::Ref<ui::TMP_Text> Text;
    int32_t Kind = 0;

    // Shows the kind's text; a kind outside 0..26 leaves the label as it is.
    void Show(int32_t kind);
    // The kind's text, none for a kind outside 0..26.
    static std::optional<std::string> TextOf(int32_t kind);
    // A real number as the runtime writes it by default: the shortest digits that read back the
    // same value, in exponent form (E+XX) from 10^9 up and below 10^-4.
    static std::string FormatReal(float value);

    static void DescribeFields(engine::Fields<PlayRecordLabel>& f) {
        f("Text", &PlayRecordLabel::Text)("Kind", &PlayRecordLabel::Kind);
    }

protected:
    void Start() override { Show(Kind); }
};

}  // namespace orvane
