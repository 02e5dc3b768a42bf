#pragma once

#include "masterdata/tables/TutorialData.h"
#include "ui/info/tutorial/TutorialIndexList.h"
#include "ui/info/tutorial/TutorialListPages.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <vector>

namespace orvane {

// The tutorial index screen: lists the tutorials that can be read again (locked ones without their
// title) and shows the group of the selected entry in the book. Builds and selects the first entry
// when enabled; hides and empties the book when disabled.
class TutorialPages : public engine::MonoBehaviour {
public:
    // Bit 1 lists tutorials whose first page is unflagged, bit 2 those whose first page is flagged.
    static constexpr int32_t ListUnflagged = 1;
    static constexpr int32_t ListFlagged = 2;

    engine::Ref<TutorialIndexList> indexList;
    engine::Ref<TutorialListPages> book;
    int32_t IndexFilter = ListUnflagged;

    void Open();
    void Close();
    void OnEntryChosen(int32_t id);
    void SelectFirstEntry();
    bool IsListed(const TutorialData& page) const;
    static bool IsUnlocked(const TutorialData& page, int32_t tutorialId);
    // The index items of the listed tutorials, in table order.
    std::vector<TutorialIndexItem> BuildItems() const;

    static void DescribeFields(engine::Fields<TutorialPages>& f);

protected:
    void OnEnable() override;
    void OnDisable() override { Close(); }

private:
    engine::Event<int32_t>::HandlerId chosenHandler_{};
};

}  // namespace orvane
