#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <functional>

namespace engine {
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace task {
template <class T>
class Task;
}  // namespace task

namespace ui {
class Slider;
}  // namespace ui

namespace orvane {

// A panel of level sliders over the model's six volumes (the sixth has no slider here).
class LevelSettingsPanel : public engine::MonoBehaviour {
public:
    std::array<engine::Ref<ui::Slider>, 5> Sliders;

    // The sliders show the first five levels.
    void Refresh();
    // The slider callbacks: the level is the value truncated towards zero.
    void SetLevel1(float value);
    void SetLevel2(float value);
    void SetLevel3(float value);
    void SetLevel4(float value);
    void SetLevel5(float value);
    void SetLevel6(float value);
    void CommitInBackground();

    static void DescribeFields(engine::Fields<LevelSettingsPanel>& f);
    // The sliders' and buttons' calls of the layout reach the panel by these names.
    static void RegisterMessages(engine::MessageTable<LevelSettingsPanel>& m);
};

// The level panel's commit: the model committed (not forced) with the file written on a worker.
class LevelSettingsLambdas {
public:
    static const std::function<task::Task<bool>()>& Commit();
};

}  // namespace orvane
