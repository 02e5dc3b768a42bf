#pragma once

#include "ui/Button.h"

namespace orvane {

// A button that plays the catalog's interface sounds while its sound is enabled: the click sound
// (slot 4) when clicked and the select sound (slot 6) when it becomes selected, except right after a
// press, so that a click plays only the click sound.
class SoundButton : public ui::Button {
public:
    bool SoundEnabled() const { return soundEnabled_; }
    void SetSoundEnabled(bool enabled) { soundEnabled_ = enabled; }

    void Awake() override;
    // Plays the click sound when enabled.
    void OnClicked();
    // Plays the select sound when enabled.
    void OnSelectSound();

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    bool soundEnabled_ = false;
    bool suppressNextSelectSound_ = false;
};

}  // namespace orvane
