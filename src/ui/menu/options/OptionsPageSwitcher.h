#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// The options screen's page list: each page handler shows its page and hides the list.
class OptionsPageSwitcher : public engine::MonoBehaviour {
public:
    // Six, in the order of the handlers.
    std::vector<engine::Ref<engine::GameObject>> Pages;
    engine::Ref<engine::GameObject> PageList;
    engine::Ref<engine::GameObject> DefaultFocus;

    void ShowPage1() { ShowPage(0); }
    void ShowPage2() { ShowPage(1); }
    void ShowPage3() { ShowPage(2); }
    void ShowPage4() { ShowPage(3); }
    void ShowPage5() { ShowPage(4); }
    void ShowPage6() { ShowPage(5); }
    // Selects the default focus object.
    void FocusDefault();

    static void DescribeFields(engine::Fields<OptionsPageSwitcher>& f);
    static void RegisterMessages(engine::MessageTable<OptionsPageSwitcher>& m);

private:
    void ShowPage(std::size_t index);
};

}  // namespace orvane
