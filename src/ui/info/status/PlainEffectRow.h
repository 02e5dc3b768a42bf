#pragma once

#include "ui/info/status/StatusEffectRow.h"

namespace orvane {

// A plain modifier row of the status page; joins the page's plain rows when it is created.
class PlainEffectRow : public StatusEffectRow {
public:
    static void DescribeFields(engine::Fields<PlainEffectRow>& f) { DescribeRowFields(f); }

protected:
    void Awake() override;
};

}  // namespace orvane
