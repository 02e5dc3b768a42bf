/*
 * Opens one page of the options screen in place of the page list, and gives the focus to a default
 * object on request. The page handlers and FocusDefault are registered as messages, so they can be
 * called by name.
 */
#include "ui/menu/options/OptionsPageSwitcher.h"

#include "presentation/focus/SelectableNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

void OptionsPageSwitcher::ShowPage(std::size_t index) {
    // An index past the end or an empty entry shows no page, but the list is hidden all the same.
    if (index < Pages.size() && Pages[index]) Pages[index]->SetActive(true);
    if (PageList) PageList->SetActive(false);
}

void OptionsPageSwitcher::FocusDefault() { SelectableNavigation::Instance()->SelectGameObject(DefaultFocus); }

void OptionsPageSwitcher::DescribeFields(engine::Fields<OptionsPageSwitcher>& f) {
    f("Pages", &OptionsPageSwitcher::Pages)("PageList", &OptionsPageSwitcher::PageList)(
        "DefaultFocus", &OptionsPageSwitcher::DefaultFocus);
}

void OptionsPageSwitcher::RegisterMessages(engine::MessageTable<OptionsPageSwitcher>& m) {
    // Handler numbers start at 1 and page indices at 0: ShowPage3 shows Pages[2].
    m.Add("ShowPage1", &OptionsPageSwitcher::ShowPage1)
        .Add("ShowPage2", &OptionsPageSwitcher::ShowPage2)
        .Add("ShowPage3", &OptionsPageSwitcher::ShowPage3)
        .Add("ShowPage4", &OptionsPageSwitcher::ShowPage4)
        .Add("ShowPage5", &OptionsPageSwitcher::ShowPage5)
        .Add("ShowPage6", &OptionsPageSwitcher::ShowPage6)
        .Add("FocusDefault", &OptionsPageSwitcher::FocusDefault);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::OptionsPageSwitcher, OptionsPageSwitcher)
