#pragma once

#include "gameplay/SmallTuningComponent.h"
#include "gameplay/SoundEffectPlayer.h"

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

#include <string_view>

namespace orvane {

class HighlightEffect;

// The base of the components that show a character or an interactive actor: it owns the actor's
// sound player (bound to this object's transform when it wakes, released when it is destroyed),
// finds the fixed child, gives the model one highlight that starts switched off (when it starts)
// and holds the actor's parameter block.
class ActorView : public engine::MonoBehaviour {
public:
    // The child path SetupHighlight looks up under this object.
    static constexpr std::string_view FixedChildPath = "Anchor";

    // The component whose object holds the actor's model.
    engine::Ref<engine::Component> Model;
    engine::Ref<SmallTuningComponent> Params;
    engine::Ref<engine::Transform> FixedChild;
    engine::Ref<HighlightEffect> Highlight;
    SoundEffectPlayer Sound;

    // FixedChild from the fixed path; without a highlight, the first in Model's children, else a new
    // one on Model's object (none without a model); then the highlight is switched off.
    void SetupHighlight();
    // The sound player plays at this object's transform.
    void BindSoundOwner();
    // Stops the current sound without fade and empties the sound cache.
    void StopSounds();

    static void DescribeFields(engine::Fields<ActorView>& f);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace orvane
