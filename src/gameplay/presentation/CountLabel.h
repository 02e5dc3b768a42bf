#pragma once

#include "gameplay/presentation/ICountRecordSource.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Text.h"

#include <string_view>

namespace orvane {

// A label that shows the count of its source's record after a fixed prefix.
class CountLabel : public engine::MonoBehaviour {
public:
    static constexpr std::string_view Prefix = "x";

    engine::Ref<ui::Text> Label;
    engine::Ref<ICountRecordSource> Source;

    // Nothing while the source is gone or has no record.
    void Refresh();

    static void DescribeFields(engine::Fields<CountLabel>& f) { f("Label", &CountLabel::Label); }
};

}  // namespace orvane
