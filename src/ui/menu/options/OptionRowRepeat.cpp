/*
 * Turns a held navigation direction into slider steps that come faster the longer it is held. The
 * navigation callback only sets Held, Step and the timing fields; Update then calls Tick each
 * frame while Held is true, and Tick moves the slider. SetValue works the other way, showing a
 * given value without raising the slider's change event.
 */
#include "ui/menu/options/OptionRowRepeat.h"

#include "input/ActionCallbacks.h"
#include "presentation/assets/AssetKind.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputAction.h"
#include "sound/SoundEvent.h"
#include "ui/Slider.h"
#include "ui/tmp/TMP_Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orvane {

void OptionRowRepeat::Activate() {
    // A hold cut short by Deactivate can leave Held set; without this reset the slider would start
    // moving by itself.
    Held = false;
    AddPerformed<OptionRowRepeat>(UiAction(&UIActions::Action01), this, [](OptionRowRepeat& row, const auto& context) {
        row.OnNavigate(context.template ReadValue<engine::Vector2>().x);
    });
    AddCanceled<OptionRowRepeat>(UiAction(&UIActions::Action01), this,
                                 [](OptionRowRepeat& row, const auto&) { row.OnRelease(); });
}

void OptionRowRepeat::Deactivate() {
    RemovePerformed(UiAction(&UIActions::Action01), this);
    RemoveCanceled(UiAction(&UIActions::Action01), this);
}

void OptionRowRepeat::Update() {
    if (Held) Tick();
}

void OptionRowRepeat::Tick() {
    Elapsed += engine::Time::deltaTime();
    // The first step does not wait and ignores the time left in Elapsed from an earlier hold.
    if (!FirstStepPending && Elapsed < RepeatInterval) return;
    if (Slider) Slider->set_value(Slider->value() + static_cast<float>(Step));
    FirstStepPending = false;
    Elapsed = 0.0f;
    // Starting at 0.5, the first step lowers the interval to 0.4, and later ones to 0.3, 0.2, 0.1
    // and then the floor of 0.01.
    RepeatInterval = std::max(RepeatInterval - IntervalDecrease, ShortestInterval);
}

void OptionRowRepeat::OnNavigate(float x) {
    // Only a new hold restarts the timing; reversing direction while held changes Step and keeps
    // the reached pace.
    if (!Held) {
        Held = true;
        FirstStepPending = true;
        RepeatInterval = FirstInterval;
    }
    // A value of zero ends the hold silently: OnRelease then finds Held false and plays nothing.
    if (x > 0.0f) Step = StepSize;
    else if (x < 0.0f) Step = -StepSize;
    else Held = false;
}

void OptionRowRepeat::OnRelease() {
    if (!Held) return;
    Held = false;
    PlayReleaseSound();
}

void OptionRowRepeat::SetValue(int32_t value, bool setRange) {
    if (Slider) {
        if (setRange) {
            Slider->set_minValue(0.0f);
            Slider->set_maxValue(RangeMax);
        }
        Slider->SetValueWithoutNotify(static_cast<float>(value));
    }
    if (ValueLabel) ValueLabel->set_text(std::to_string(value));
}

void OptionRowRepeat::PlayReleaseSound() {
    if (!ReleaseSound.RuntimeKeyIsValid() || !AssetManager::HasInstance()) return;
    // Registered on first use; the asset manager loads it at once.
    const AssetManager::SoundRef sound =
        AssetManager::Instance()->GetOrRegister(&ReleaseSound, static_cast<AssetKind>(SoundKind), true);
    if (sound) SoundHelper::PlayWithParameters(sound, std::vector<sound::SoundParameter>{});
}

void OptionRowRepeat::DescribeFields(engine::Fields<OptionRowRepeat>& f) {
    using R = OptionRowRepeat;
    f("Slider", &R::Slider)("ValueLabel", &R::ValueLabel)("ReleaseSound", &R::ReleaseSound)("SoundKind", &R::SoundKind)(
        "StepSize", &R::StepSize)("RepeatInterval", &R::RepeatInterval);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::OptionRowRepeat, OptionRowRepeat)
