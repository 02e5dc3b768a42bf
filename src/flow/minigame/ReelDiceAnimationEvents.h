#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

class ReelGameController;

// On the dice rig: the roll animation's event when the dice come to rest ends the controller's roll.
class ReelDiceAnimationEvents : public engine::MonoBehaviour {
public:
    static constexpr const char* RollEndedEvent = "OnDiceStopped";

    engine::Ref<ReelGameController> Controller;

    void OnDiceStopped();

    static void DescribeFields(engine::Fields<ReelDiceAnimationEvents>& f);
    static void RegisterMessages(engine::MessageTable<ReelDiceAnimationEvents>& m);
};

}  // namespace orvane
