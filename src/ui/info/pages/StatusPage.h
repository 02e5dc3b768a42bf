#pragma once

#include "ui/info/pages/SoulStatusModel.h"
#include "ui/info/pages/StatusPanelSet.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace orvane {

class ModelPreviewSpawner;

// The status page: the player's gauges, stat lines and growth counters.
class StatusPage : public engine::MonoBehaviour {
public:
    std::unique_ptr<SoulStatusModel> Model;
    engine::Ref<StatusPanelSet> Panels;
    engine::Ref<ModelPreviewSpawner> Screen;

    // A controlled body shows the screen's status with its effects; else the player's own values.
    // Without the player's status nothing changes.
    void Refresh();

    static void DescribeFields(engine::Fields<StatusPage>& f);
};

}  // namespace orvane
