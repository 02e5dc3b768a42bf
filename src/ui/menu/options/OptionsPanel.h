#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "inputsys/InputAction.h"

#include <array>
#include <cstdint>
#include <functional>

namespace task {
template <class T>
class Task;
}  // namespace task

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

class MenuCursorBase;
class OptionRowChoice;
class OptionRowFullscreen;
class OptionRowMessageSpeed;
class OptionRowReactive;
class OptionRowRepeat;
class OptionRowResolution;
class OptionRowVibration;
class OptionRowVSync;
class OptionsCursor;

// The options screen's frame around its rows: fills every row from the settings model when the
// screen opens and after a reset (the reset input), and commits the model in the background when
// the screen closes. While open the rows write the model themselves.
class OptionsPanel : public engine::MonoBehaviour {
public:
    // The level rows: the six volumes, in the model's order.
    std::array<engine::Ref<OptionRowRepeat>, 6> LevelRows;
    engine::Ref<engine::Behaviour> SpareRow;
    engine::Ref<OptionRowVibration> ChoiceRowA;
    engine::Ref<OptionRowReactive> ChoiceRowB;
    engine::Ref<OptionRowMessageSpeed> SpeedRow;
    engine::Ref<OptionRowResolution> ResolutionRow;
    engine::Ref<OptionRowFullscreen> FullScreenRow;
    engine::Ref<OptionRowRepeat> FrameRateRow;
    engine::Ref<OptionRowVSync> VSyncRow;
    engine::Ref<OptionRowChoice> LastRow;
    // Both reset to 0 whenever the panel opens.
    int32_t ValueA = 0;
    int32_t ValueB = 0;
    engine::Ref<OptionsCursor> Cursor;
    // The enclosing menu's cursor; may be empty.
    engine::Ref<MenuCursorBase> MenuCursor;

    void ResetToDefaults(const inputsys::InputAction::CallbackContext& context);
    // Kinds: 0..5 the level rows, 6 the last row, 7 and 8 the choice rows, 9 speed, 10 resolution,
    // 11 full screen; other kinds nothing.
    void SetRowEnabled(int32_t kind, bool enabled);
    void RefreshAll();

    static void DescribeFields(engine::Fields<OptionsPanel>& f);

    void OnEnable() override;
    // The commit is skipped when the settings model or the asset manager is gone (shutting down).
    void OnDisable() override;
};

// The options panel's commit: the model committed (not forced) with the file written on a worker.
class OptionsPanelLambdas {
public:
    static const std::function<task::Task<bool>()>& Commit();
};

}  // namespace orvane
