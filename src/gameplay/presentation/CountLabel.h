#pragma once

#include "gameplay/presentation/ICountRecordSource.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"
#include "ui/Text.h"

#include <cstdint>
#include <string_view>

namespace orvane {

// The battle's count label, reached through GlobalGameState::ListenerToggle while it lives: the
// battle flow writes a number into it, and it hides itself when the battle ends. With a record
// source it can also show the source's record count after a fixed prefix.
class CountLabel : public engine::MonoBehaviour {
public:
    static constexpr std::string_view Prefix = "x";
    // The count text that leaves the marker behaviour off.
    static constexpr std::string_view QuietText = "0";

    engine::Ref<ui::Text> Label;
    engine::Ref<engine::GameObject> LabelObject;
    engine::Ref<engine::Behaviour> Marker;
    engine::Ref<ICountRecordSource> Source;

    // Nothing while the source is gone or has no record.
    void Refresh();

    void Register();
    // Hides the label when the registered battle's Busy turns false (its current value skipped).
    void WatchBattle();
    // Shows the label with n; the marker runs unless the text is QuietText.
    void SetCount(std::int32_t n);
    void OnBusyChanged(bool busy);
    void Unregister();

    static void DescribeFields(engine::Fields<CountLabel>& f) {
        f("Label", &CountLabel::Label)("LabelObject", &CountLabel::LabelObject)("Marker", &CountLabel::Marker);
    }

protected:
    void Start() override {
        Register();
        WatchBattle();
    }
    void OnDestroy() override { Unregister(); }

private:
    rx::Disposable busySubscription_;
};

}  // namespace orvane
