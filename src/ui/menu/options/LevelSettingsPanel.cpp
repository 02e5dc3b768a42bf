/*
 * Connects sliders with volume settings of the shared model through one ordered table of member
 * pointers. Refresh copies the model's values to the sliders, the numbered setters write single
 * values back, and CommitInBackground starts the save. The setters change only the model, so a
 * commit has to follow for the values to be stored.
 */
#include "ui/menu/options/LevelSettingsPanel.h"

#include "boot/settings/SystemSettingsModel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/FixedArrayValue.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"
#include "ui/Slider.h"

#include <cstdint>

ENGINE_REGISTER_TYPE_NAMED(orvane::LevelSettingsPanel, LevelSettingsPanel)

namespace orvane {

namespace {

using Level = SystemSettingsModel::IntProperty SystemSettingsModel::*;
// The order is the contract: entry i belongs to Sliders[i] and to the setter numbered i + 1.
// Reordering the entries would attach sliders to other channels.
constexpr std::array<Level, 6> Levels{&SystemSettingsModel::Channel3Volume, &SystemSettingsModel::Channel2Volume,
                                      &SystemSettingsModel::Channel6Volume, &SystemSettingsModel::Channel8Volume,
                                      &SystemSettingsModel::Channel1Volume, &SystemSettingsModel::Channel9Volume};

// The index counts from zero and must be below six. SetLevel3(7.8) arrives here as index 2 and
// writes 7 to Channel6Volume.
void SetLevel(size_t index, float value) {
    (SystemSettingsModel::Instance().get()->*Levels[index])->SetValue(static_cast<int32_t>(value));
}

}  // namespace

// The function object is built on the first call and lives until the program ends, so the returned
// reference stays valid.
const std::function<task::Task<bool>()>& LevelSettingsLambdas::Commit() {
    static const std::function<task::Task<bool>()> commit = [] {
        return SystemSettingsModel::Instance()->CommitOnWorkerAsync(false);
    };
    return commit;
}

void LevelSettingsPanel::Refresh() {
    SystemSettingsModel* model = SystemSettingsModel::Instance().get();
    // The loop is bound by the slider array, which is shorter than the table; a slider that is not
    // wired is skipped.
    for (size_t i = 0; i < Sliders.size(); ++i)
        if (Sliders[i]) Sliders[i]->set_value(static_cast<float>((model->*Levels[i])->Value()));
}

void LevelSettingsPanel::SetLevel1(float value) { SetLevel(0, value); }
void LevelSettingsPanel::SetLevel2(float value) { SetLevel(1, value); }
void LevelSettingsPanel::SetLevel3(float value) { SetLevel(2, value); }
void LevelSettingsPanel::SetLevel4(float value) { SetLevel(3, value); }
void LevelSettingsPanel::SetLevel5(float value) { SetLevel(4, value); }
void LevelSettingsPanel::SetLevel6(float value) { SetLevel(5, value); }

// The task is let go, so the caller neither waits for the save nor learns its result.
void LevelSettingsPanel::CommitInBackground() { LevelSettingsLambdas::Commit()().Forget(); }

void LevelSettingsPanel::DescribeFields(engine::Fields<LevelSettingsPanel>& f) {
    f("Sliders", &LevelSettingsPanel::Sliders);
}

void LevelSettingsPanel::RegisterMessages(engine::MessageTable<LevelSettingsPanel>& m) {
    m.Add("Refresh", &LevelSettingsPanel::Refresh)
        .Add("SetLevel1", &LevelSettingsPanel::SetLevel1)
        .Add("SetLevel2", &LevelSettingsPanel::SetLevel2)
        .Add("SetLevel3", &LevelSettingsPanel::SetLevel3)
        .Add("SetLevel4", &LevelSettingsPanel::SetLevel4)
        .Add("SetLevel5", &LevelSettingsPanel::SetLevel5)
        .Add("SetLevel6", &LevelSettingsPanel::SetLevel6)
        .Add("CommitInBackground", &LevelSettingsPanel::CommitInBackground);
}

}  // namespace orvane
