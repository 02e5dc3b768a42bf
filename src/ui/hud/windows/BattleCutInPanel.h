#pragma once

#include "ui/hud/battle/CutInSide.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "localization/StringTable.h"
#include "task/Task.h"

#include <string>

namespace orvane {

class BattleCameraDirector;

// The battle's cut-in: on the side the flow picked, three parts slide in and five graphics fade in,
// among them the second unit's portrait and name image. Registers in the window loader's slot from
// its wake until Close.
class BattleCutInPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* NameTableName = "CutInNames";
    static constexpr const char* SuffixA = "_A";
    static constexpr const char* SuffixB = "_B";
    // The portrait and the name-table key shown when the unit's own do not load.
    static constexpr const char* FallbackImageName = "Default";
    static constexpr const char* FallbackNameKey = "Default";
    static constexpr const char* LoadFailedLog = "BattleCutInPanel: the cut-in images did not load; the default pair is shown";
    // The two parts after the body's sound key.
    static constexpr const char* SoundPartA = "voice";
    static constexpr const char* SoundPartB = "cutin";
    // Seconds: the wait before the slides, the sequence's insert times, the mask's length, the hold.
    static constexpr float LeadSeconds = 0.5f;
    static constexpr float MaskSeconds = 1.2f;
    static constexpr float HoldSeconds = 3.0f;

    engine::Ref<CutInSide> sideA;
    engine::Ref<CutInSide> sideB;
    // False until the play sequence has ended; the flow polls it.
    bool isFinished = false;
    engine::Ref<localization::StringTable> nameTable;

    // Fill one side's portrait and name image; the director is not consulted.
    task::Task<void> LoadSideAAsync(BattleCameraDirector& owner);
    task::Task<void> LoadSideBAsync(BattleCameraDirector& owner);
    // Loads and assigns the side's two sprites (the default pair after a failed load).
    task::Task<engine::Ref<CutInSide>> FillSideAsync(engine::Ref<CutInSide> side, std::string suffix);
    // The side of the director's flag (false: A), each slide and fade lasting duration seconds; marks
    // the panel finished HoldSeconds after the sequence.
    task::Task<void> PlayAsync(BattleCameraDirector& owner, float duration);
    // Leaves the slot and destroys the panel.
    void Close();

    static void DescribeFields(engine::Fields<BattleCutInPanel>& f) {
        f("sideA", &BattleCutInPanel::sideA)("sideB", &BattleCutInPanel::sideB);
    }

protected:
    void Awake() override;
};

}  // namespace orvane
