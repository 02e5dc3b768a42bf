#pragma once

#include "ui/info/area/AreaNameResolver.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "localization/LocalizeEvents.h"
#include "ui/tmp/TMP_Text.h"

#include <string>
#include <vector>

namespace orvane {

class AreaProgressRow;

// The rows, day label and title of the area progress panel.
class AreaProgressView : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<AreaProgressRow>> rows;
    engine::Ref<ui::TMP_Text> dayLabel;
    engine::Ref<localization::LocalizeStringEvent> title;

    // The title's entry (none: empty), the day label, then ApplyRows.
    void Setup(const AreaNameResolver::Availability& availability, const std::string& currentKey,
               const std::string& titleEntry, const std::string& dayLabelText);
    // Row i shows entry i; entries beyond the rows are left out, rows beyond the entries keep their
    // state.
    void ApplyRows(const AreaNameResolver::Availability& availability, const std::string& currentKey);

    static void DescribeFields(engine::Fields<AreaProgressView>& f);
};

}  // namespace orvane
