#pragma once

#include "boot/scenes/ITransitionEffect.h"
#include "boot/scenes/NamedComponent.h"
#include "boot/scenes/OneTimeInitComponent.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// Keeps the configured screen transition effects and plays them by name, one at a time.
class ScreenTransition : public OneTimeInitComponent {
public:
    // The configured effects, looked up by name.
    std::vector<engine::Ref<NamedComponent>> Effects;

    static void DescribeFields(engine::Fields<ScreenTransition>& f);

    // Plays the first configured effect of that name. A name no effect has changes nothing; the
    // effect playing already is not restarted; another current effect is stopped first.
    void Play(const std::string& name);
    void Stop();
    // A current effect exists and reports playing.
    bool IsPlaying() const { return current_ && current_->IsPlaying(); }
    engine::Ref<ITransitionEffect> CurrentEffect() const { return current_; }

protected:
    void OnInitialize() override {}

private:
    engine::Ref<ITransitionEffect> current_;
};

}  // namespace orvane
