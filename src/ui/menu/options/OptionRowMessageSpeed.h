#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

class CursorTargetHighlight;

// The options row of the message speed (levels 0..3). Its four buttons stand for the levels 1, 2, 3
// and 0 in this order; the current level's button is highlighted. While enabled, right lowers the
// level and left raises it, without wrapping, and a click picks a button's level.
class OptionRowMessageSpeed : public engine::MonoBehaviour {
public:
    static constexpr std::array<int32_t, 4> ButtonLevels{1, 2, 3, 0};

    // Four, for the levels of ButtonLevels.
    std::vector<engine::Ref<CursorTargetHighlight>> Buttons;
    int32_t CurrentLevel = 0;

    void Activate();
    void Deactivate();
    // The horizontal component of the navigation value.
    void OnNavigate(float x);
    // The model's level, highlighted.
    void Refresh();
    // Highlights the level's button and no other; nothing for another number.
    void Highlight(int32_t level);
    void AddButtonListeners();
    // Removes every listener of the four buttons' clicks.
    void RemoveButtonListeners();
    void SelectLevel1() { Choose(1); }
    void SelectLevel2() { Choose(2); }
    void SelectLevel3() { Choose(3); }
    void SelectLevel0() { Choose(0); }

    void OnEnable() override { Activate(); }
    void OnDisable() override { Deactivate(); }

    static void DescribeFields(engine::Fields<OptionRowMessageSpeed>& f);
    static void RegisterMessages(engine::MessageTable<OptionRowMessageSpeed>& m);

private:
    void Choose(int32_t level);
};

}  // namespace orvane
