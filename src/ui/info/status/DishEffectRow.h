#pragma once

#include "ui/info/status/StatusEffectRow.h"

namespace orvane {

// A dish modifier row of the status page; joins the page's dish rows when it is created.
class DishEffectRow : public StatusEffectRow {
public:
    static void DescribeFields(engine::Fields<DishEffectRow>& f) { DescribeRowFields(f); }

protected:
    void Awake() override;
};

}  // namespace orvane
