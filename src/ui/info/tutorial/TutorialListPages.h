#pragma once

#include "ui/info/tutorial/TutorialPageEntry.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

class PageNavigator;
class TutorialPageView;

// The tutorial book: the pages of a tutorial or of one group, from master data, sorted by page id
// and paged by the navigator. A page's picture is loaded the first time the page is shown, in the
// first form that exists of device and locale, and all of them are released together when the
// pages change or the book is cleared. Listens to the navigator while enabled.
class TutorialListPages : public engine::MonoBehaviour {
public:
    engine::Ref<PageNavigator> navigator;
    engine::Ref<TutorialPageView> pageView;
    std::vector<TutorialPageEntry> pages;
    bool showingTutorial = false;
    // The tutorial or group shown; -1 for none.
    int32_t shownId = -1;

    // The pages of every group of a tutorial; nothing when that tutorial is shown already.
    void ShowTutorial(int32_t tutorialId);
    // The pages of one group; nothing when that group is shown already.
    void ShowGroup(int32_t groupId);
    // Empties the view's picture and releases the pages.
    void Clear();
    void ReleasePages();
    // Shows a page (1-based) of the pages; nothing outside them.
    virtual void OnPageChanged(int32_t page, int32_t previous);
    // Whether the address has at least one resource location.
    static bool AddressExists(const std::string& address);
    void BindNavigator();
    void UnbindNavigator();

    static void DescribeFields(engine::Fields<TutorialListPages>& f);

protected:
    void OnEnable() override { BindNavigator(); }
    void OnDisable() override { UnbindNavigator(); }

private:
    void FinishPages();
};

}  // namespace orvane
