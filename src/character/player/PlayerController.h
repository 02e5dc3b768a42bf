#pragma once

#include "character/CharacterEvent.h"
#include "character/commands/ICharacterCheck.h"
#include "foundation/character/CharacterBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/ListPool.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"
#include "rx/ObservableTriggers.h"
#include "rx/Subject.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_set>

namespace orvane {

class EventScriptHolder;
class ViewTarget;

// A body the player now drives: its transform (what cameras follow) and its command receiver.
struct CharacterData {
    engine::Ref<engine::Transform> FollowTarget;
    engine::Ref<ICharacterCheck> Check;
};

// The scene object that knows which character the player drives: the home body (Partner) and, at
// times, one other character taken over with the switch button (the controlled body). Registered
// in the scene's object registry under ObjectName. The input binding forwards the switch button,
// the two held buttons and the interaction button to it.
class PlayerController : public engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "Player";
    // The tag of the body the player drives, and of a body the player left.
    static constexpr const char* PlayerTag = CharacterBase::kPlayerSideTag;
    static constexpr const char* ReleasedTag = "ReleasedBody";
    // The body that counts no take-over and keeps its own take-control hook quiet.
    static constexpr int64_t SilentBodyId = 10000012900;
    // Events of the switch protocol.
    static constexpr int32_t ReturnEvent = 58;
    static constexpr int32_t TakeOverEvent = 60;
    static constexpr int32_t AbortEvent = 71;
    static constexpr int32_t DefaultEvent = 0;
    // Line-of-sight results that let a switch go on: nothing, or only characters, in the way.
    static constexpr int32_t ClearSight = 0;
    static constexpr int32_t CharacterSight = 4;

    // The player's home body.
    engine::Ref<CharacterBase> Partner;
    // The root object the player's object stands under in a field scene; the stage moves it to the
    // arrival gate.
    engine::Ref<engine::Transform> CharacterRoot;
    // The character the player drives besides the partner; during a take-over already the target.
    engine::Ref<CharacterBase> ControlledCharacter;
    // The body of the controlled character once it is bound; empty while the player drives the partner.
    engine::Ref<engine::Transform> ControlledBody;
    engine::Ref<ICharacterCheck> ControlledCheck;
    // The take-over target and its character.
    engine::Ref<engine::Transform> TargetBody;
    engine::Ref<CharacterBase> TargetCharacter;
    engine::Ref<ICharacterCheck> TargetCheck;
    // The farthest a switch target may be.
    float SearchRange = 5.0f;
    // A collider of the controller's own, off during battles, scene switches and event scripts.
    engine::Ref<engine::Collider> OwnCollider;
    // Cleared when an in-game load tears the field down; true from construction.
    bool Active = true;
    // Non-zero: destroying the controller stores the controlled body's stat ratio.
    int32_t KeepStatMultiplier = 1;
    // The source of the partner's trigger contacts (event-script holders near the partner).
    engine::Ref<rx::ObservableTriggerTrigger> PartnerTriggers;

    // The new body after every take-over, and the check of a body that was left.
    rx::Subject<CharacterData> ControlledChanged;
    rx::Subject<engine::Ref<ICharacterCheck>> ReleasedCheck;

    // The controlled character's body object, or none.
    engine::Ref<engine::GameObject> CurrentBodyObject() const {
        return ControlledCharacter ? ControlledCharacter->gameObject() : engine::Ref<engine::GameObject>();
    }

    // Sets or clears the hold latch of the controlled body; false (nothing set) when none is bound.
    bool SetHeldFlagA(bool held);
    // Sets or clears the second latch (Flag16) of the controlled body, or of the partner without one.
    void SetHeldFlagB(bool held);
    // The switch button was pressed: a take-over of the target, or a return from the controlled body.
    void OnSwitchPressed(rx::Subject<CharacterEvent>& commands);
    // The switch button was released: aborts a switch that has not completed.
    void OnSwitchReleased(rx::Subject<CharacterEvent>& commands);
    // The interaction button: plays the nearest event-script holder, or else uses the view target
    // in view, when a body is controlled and stands, walks or sprints (states 0, 1, 61).
    void Interact();
    // Whether the holder's character stands on the controller's -X side as its facing counts it
    // (the side the player walks towards to face it).
    bool IsHolderAhead() const;

    // Switches started by event scripts and scene set-up: the target (unless a press holds the
    // current one) is marked pending and the partner gets the return or take-over command.
    void BeginSwitch58(const engine::Ref<engine::GameObject>& target);
    void BeginSwitch60(const engine::Ref<engine::GameObject>& target);
    void CancelSwitch();
    // Ignored while a press holds the target; without force also while the partner returns or takes over.
    void SetTarget(const engine::Ref<engine::GameObject>& target, bool force);
    // The take-over or return states finished: the player moves to the target or back to the partner.
    void CompleteSwitch();
    // Hands control to a placed character.
    void ReleaseTo(const engine::Ref<engine::GameObject>& target);
    void ClearTargets();
    void Unbind();
    bool IsOnPartner() const { return !ControlledCheck; }
    bool IsExcluded(const CharacterBase* character) const { return excluded_.contains(character); }

    // Target queries. FindSwitchTarget chooses and stores the take-over target (the HUD asks each
    // frame); FindNearestCandidate makes the same kind of choice without storing it.
    engine::Ref<CharacterBase> FindSwitchTarget();
    engine::Ref<CharacterBase> FindNearestCandidate();
    // In a battle, moves the battle target to the nearest other unit that can be hit.
    void SelectNearestCandidate();

    // Set from an accepted switch press until the button is released.
    bool SwitchLocked() const { return switchLocked_; }

    // The trigger contacts the interaction scan reads come from the controlled body's own trigger
    // stream, or from PartnerTriggers while the player drives the partner. Switching the source
    // empties that side's contacts and the excluded characters.
    void UseOwnTriggers();
    void UsePartnerTriggers();
    // What the interaction scan found in the last frame.
    const engine::Ref<EventScriptHolder>& InteractionHolder() const { return interactionHolder_; }
    const engine::Ref<ViewTarget>& ViewTargetInView() const { return viewTarget_; }
    bool HasPartnerHolder() const { return hasPartnerHolder_; }
    bool HasOwnHolder() const { return hasOwnHolder_; }
    bool HasViewTarget() const { return hasViewTarget_; }
    // Contact handlers of the trigger streams: the view contacts of the controlled body, and the
    // holder contacts that enter (or stay) and leave on each side.
    void OnViewContact(engine::Collider* other);
    void OnPartnerContact(engine::Collider* other);
    void OnOwnContactEnter(engine::Collider* other);
    void OnOwnContactExit(engine::Collider* other);

    static void DescribeFields(engine::Fields<PlayerController>& f) {
        f("Partner", &PlayerController::Partner)("ControlledCharacter", &PlayerController::ControlledCharacter)(
            "SearchRange", &PlayerController::SearchRange)("OwnCollider", &PlayerController::OwnCollider)(
            "KeepStatMultiplier", &PlayerController::KeepStatMultiplier)("PartnerTriggers", &PlayerController::PartnerTriggers);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool HasBody() const { return static_cast<bool>(ControlledBody); }
    // The result of the line-of-sight test from the body towards the target lets the switch go on.
    bool SightClear(const CharacterBase& from, bool flatten) const;
    void TakeTarget(const engine::Ref<engine::GameObject>& target);
    void BeginSwitch(const engine::Ref<engine::GameObject>& target, int32_t command);
    void TakeControl();
    void SwitchBodies();
    void ReleaseControl();
    void FinishTakeOver();
    void Bind(const engine::Ref<engine::Transform>& body, const engine::Ref<ICharacterCheck>& check);
    // The status bookkeeping of a take-over; quietBody and questGuard apply the take-over's own rules.
    void RecordTakeOver(const CharacterBase& body, bool quietBody, bool questGuard);
    void AddPersistentEntry(const CharacterBase& body) const;
    // Where candidates are measured from: the controller, or ahead of the controlled body.
    engine::Vector3 ReferencePoint() const;
    // The next candidate test shared by the two queries.
    static bool CandidateBasics(const CharacterBase& candidate, const CharacterBase* controlled);

    // Trigger contacts of one frame, filled by the handlers under the lock; the scan takes the
    // list out of the field before it reads it.
    struct ContactList {
        using Pool = engine::ListPool<engine::Ref<engine::Collider>>;
        std::mutex lock;
        Pool::Handle list;
        void Add(engine::Collider* collider);
        Pool::Handle Take();
        void Release() { Pool::Release(Take()); }
    };
    // Follows the contacts that enter or stay, every physics step.
    static rx::Disposable FollowContacts(const rx::ObservableTriggerTrigger& triggers,
                                         std::function<void(engine::Collider*)> handler);
    // Contacts are ignored during battles, scene switches and scripts, and while the HUD prompt shows.
    static bool IgnoringContacts();
    // A contact counts when its collider has a parent and is not the body's own collider.
    static bool Collectable(const engine::Collider* other, const CharacterBase* body);
    // The facing side (+X or -X) of the controlled body, or of the controller without one.
    float FacingSide() const;
    void ScanInteractions();
    void FindViewTarget();
    // The holder on the parent of the contact nearest the controller; false for no contacts.
    bool NearestHolder(ContactList& contacts, bool& found);
    void SubscribeView();

    bool switchLocked_ = false;
    std::unordered_set<const CharacterBase*> excluded_;
    ContactList viewColliders_;
    ContactList partnerColliders_;
    ContactList ownColliders_;
    rx::Disposable enterSubscription_;
    rx::Disposable exitSubscription_;
    rx::Disposable viewSubscription_;
    engine::Ref<EventScriptHolder> interactionHolder_;
    engine::Ref<ViewTarget> viewTarget_;
    bool hasPartnerHolder_ = false;
    bool hasOwnHolder_ = false;
    bool hasViewTarget_ = false;
};

}  // namespace orvane
