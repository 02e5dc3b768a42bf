#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "inputsys/InputAction.h"

#include <cstdint>
#include <mutex>
#include <string_view>

namespace engine {
class GameObject;
template <class T>
class Fields;
}  // namespace engine

namespace ui {
class TMP_Text;
}

namespace orvane {

// The page counter of a paged book: the current page (from 1) of a page count, two arrows and two
// numbers, page turns on UI actions (no wrap-around), and an event on every page change with the
// new and the previous page. Bound to its actions while enabled, from the first frame the input
// hub has its actions.
class PageNavigator : public engine::MonoBehaviour {
public:
    static constexpr std::string_view PageCountOutOfRangeMessage = "The page count must be 0 or more.";
    // Bits of InputSources: the UI map's page switch (action 9) and navigation (action 1) turn by
    // their horizontal part, submit (action 2) turns to the next page.
    static constexpr int32_t PageSwitchSource = 1;
    static constexpr int32_t NavigationSource = 2;
    static constexpr int32_t SubmitSource = 4;

    using Context = inputsys::InputAction::CallbackContext;

    engine::Ref<engine::GameObject> previousArrow;
    engine::Ref<engine::GameObject> nextArrow;
    engine::Ref<ui::TMP_Text> currentPageLabel;
    engine::Ref<ui::TMP_Text> pageCountLabel;
    // (new page, previous page).
    engine::Event<int32_t, int32_t> PageChanged;
    int32_t InputSources = PageSwitchSource;
    int32_t CurrentPage = 1;
    int32_t PageCount = 1;

    // Throws std::out_of_range for a negative count. A count above 0 goes back to page 1 and
    // announces it (also when already there); 0 keeps the page, the indicators and stays quiet.
    void SetPageCount(int32_t count);
    // Refuses a page outside 1..PageCount, and the current page unless forced.
    bool SetPage(int32_t page, bool force);
    void PreviousPage();
    void NextPage();
    void RefreshIndicators();
    void BeginInputBinding();
    // Takes every handler off its action, whatever InputSources says.
    void UnbindInput();
    void OnNavigate(const Context& context);
    void OnNextPressed(const Context& context);

    static void DescribeFields(engine::Fields<PageNavigator>& f);

protected:
    void OnEnable() override { BeginInputBinding(); }
    void OnDisable() override { UnbindInput(); }

private:
    engine::Coroutine BindInputWhenReady();
    void Step(int32_t delta);
    void RemoveHandlers();

    // Recursive: a page-change listener may change the page again.
    std::recursive_mutex lock_;
    engine::StartedCoroutine binding_;
};

}  // namespace orvane
