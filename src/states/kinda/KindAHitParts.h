#pragma once

#include "foundation/hits/CharacterExtraData.h"
#include "presentation/animation/AnimStateInfoExt.h"
#include "motor/RigidMoverBody.h"
#include "states/kinda/KindAGroundParts.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

class CharacterStatus;
class IIntRange;

// What the kind-A hit chain (reactions, throws, collapses, the timed loop, the downed states and the
// held poses) reads of its owner, on top of the ground parts. A missing mover, animation or status is
// a null access, as in the ground states.
struct KindAHitParts : KindAGroundParts {
    static RigidMoverBody& Body(const KindACharacter& owner);
    // The character that hit this one last; none before the first hit and once it is destroyed.
    static engine::Ref<CharacterBase> HitSource(const KindACharacter& owner);
    static CharacterExtraData& Extra(const KindACharacter& owner);
    // The life range of the status component, or none; its depleted flag (false without a range or
    // flags).
    static IIntRange* Health(const KindACharacter& owner);
    static bool HealthDepleted(const KindACharacter& owner);
    // The status record the status component holds, or none.
    static std::shared_ptr<CharacterStatus> OwnRecord(const KindACharacter& owner);
    // The body id of the parameter calculator; -1 without one.
    static int32_t BodyId(const KindACharacter& owner);
    // The owner's status component is the active body's character component.
    static bool IsActiveBody(const KindACharacter& owner);
    // Stops the motor's input.
    static void Stop(const KindACharacter& owner) { Mover(owner).SetMoveInput(engine::Vector3::zero()); }
    // Whether the info is one of the indices.
    static bool IsAny(const engine::AnimatorStateInfo& info, const std::vector<int32_t>& indices);
    static float FrameTime() { return engine::Time::deltaTime(); }
    // Turns the body to yaw 90 when x lies further along +x than the owner, else to 270.
    static void FaceTowardX(KindACharacter& owner, float x);
    // The hit reactions by the last hit's type: the first animation table for 0, 2, 3 and 5, and the
    // voice list A for 0 and 5 (else B).
    static bool ReactionFirstTable(int32_t hitType) {
        return hitType == 0 || hitType == 2 || hitType == 3 || hitType == 5;
    }
    static const std::vector<std::string>& ReactionVoices(int32_t hitType);
    // The random voice of the key list for the owner's sound row.
    static void PlayVoice(KindACharacter& owner, const std::vector<std::string>& keys);
};

// A kind-A state of the hit chain.
template <int32_t Id>
class KindAHitStateOf : public KindAStateOf<Id> {
protected:
    using Parts = KindAHitParts;
    // Sends the event with retransition allowed for this one call.
    void SendAgain(int32_t event) {
        auto& machine = this->Machine();
        machine.SetAllowRetransition(true);
        this->Send(event);
        machine.SetAllowRetransition(false);
    }
};

}  // namespace orvane
