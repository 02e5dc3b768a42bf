#pragma once

#include "presentation/widgets/BacklogRowList.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The message backlog view: lists the event player's backlog, re-localised, each time it is shown,
// and scrolls by the UI stick.
class ClonedListView : public engine::MonoBehaviour {
public:
    engine::Ref<BacklogRowList> List;
    float ScrollSpeed = 0.2f;

    // Plays the open sound (asset slot 9) and activates the view.
    void Open();
    // Plays the close sound (asset slot 5) and deactivates the view.
    void Close();
    bool IsOpen() const;
    // Re-localises the backlog and fills the rows with it.
    void Refresh();

    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void Update() override;

    static void DescribeFields(engine::Fields<ClonedListView>& f) {
        f("List", &ClonedListView::List)("ScrollSpeed", &ClonedListView::ScrollSpeed);
    }
};

}  // namespace orvane
