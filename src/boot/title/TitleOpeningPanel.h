#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tween/Sequence.h"

#include <vector>

namespace engine {
class Component;
class Transform;
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

class MaterialFlash;

// The title's opening animation, played before the opening event of a new game: the mover slides
// along its local z while the flashes fade from transparent to white. It plays only while the
// gate's object is active. Prepared (placed off-screen, flashes transparent) when it starts.
class TitleOpeningPanel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Component> Gate;
    engine::Ref<engine::Transform> Mover;
    float MoveOffset = -10.0f;
    float MoveDuration = 3.0f;
    engine::Ref<engine::Transform> Placed;
    std::vector<engine::Ref<MaterialFlash>> Flashes;
    float FadeDelay = 2.0f;
    float FadeDuration = 1.0f;
    engine::Vector2 StartPosition{-1.93f, 0.0f};
    float StartDepth = 0.95f;

    // Shows the placed object 1000 below its start position and makes the flashes transparent at once.
    void Prepare();
    // Nothing while it plays or while the gate's object is inactive.
    void Play();
    // Completes the running animation without callbacks and forgets it.
    void Stop();
    bool IsPlaying() const { return tween_ && tween_->IsActive(); }

    void Start() override { Prepare(); }
    void OnDestroy() override;

    static void DescribeFields(engine::Fields<TitleOpeningPanel>& f);

private:
    void SetFlashes(float value, bool applyNow);
    tween::SequencePtr tween_;
};

}  // namespace orvane
