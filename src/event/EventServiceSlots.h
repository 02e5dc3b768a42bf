/*
 * Holds the service handles that the handler set and the script context have in common. Both
 * derive from this struct, so the context can take over a whole set with one base-class
 * assignment. Copying duplicates handles and leaves both holders pointing at the same services.
 * Nothing here guarantees that a slot is filled: the handler set supplies defaults for most
 * primary slots, and the other slots may stay null. The slot numbers give the declaration order,
 * which the broadcasts follow with one exception.
 */
#pragma once

#include "foundation/scripting/IEventEffectService.h"
#include "foundation/scripting/IEventFlowService.h"
#include "foundation/scripting/IEventScreenService.h"
#include "event/IEventService243.h"
#include "foundation/scripting/IEventService579.h"
#include "foundation/scripting/IEventService583.h"
#include "foundation/scripting/IEventService584.h"
#include "foundation/scripting/IEventSoundService.h"
#include "foundation/scripting/IEventValueService.h"
#include "foundation/scripting/IEventVideoService.h"
#include "foundation/scripting/IScriptValueStore.h"
#include "foundation/scripting/ITextResolver.h"
#include "event/services/IEventActorService.h"
#include "event/services/IEventService246.h"
#include "event/services/IEventService573.h"
#include "event/services/IEventService575.h"
#include "event/services/IEventService576.h"
#include "event/services/IEventService577.h"
#include "foundation/scripting/IEventService585.h"
#include "event/services/IEventServiceSlotA.h"
#include "event/services/IEventServiceSlotB.h"
#include "event/services/IEventServiceSlotD.h"
#include "foundation/scripting/IEventMessageService.h"

#include "engine/core/Ref.h"

#include <memory>

namespace orvane {

// The 23 service slots that the handler set and the script context share, in slot order: the
// fourteen primary slots, then the nine extended ones. A service that is a scene component is held
// by Ref, a plain service by shared_ptr. Every slot starts empty.
struct EventServiceSlots {
    // Primary slots.
    engine::Ref<IEventValueService> ValueService;          // 1
    // Gets no default from the handler set and takes no part in broadcasts or disposal; the
    // context just drops its handle.
    std::shared_ptr<IScriptValueStore> Variables;           // 2
    // Has a default, but like the store it is neither told of script events nor disposed.
    std::shared_ptr<ITextResolver> TextResolver;            // 3
    engine::Ref<IEventServiceSlotA> ServiceSlotA;           // 4
    engine::Ref<IEventServiceSlotB> ServiceSlotB;           // 5
    engine::Ref<IEventActorService> ActorService;           // 6
    engine::Ref<IEventService246> Service246;               // 7
    engine::Ref<IEventMessageService> MessageService;       // 8
    // The slot's letter and its interface's number differ, so search for both when tracing its
    // use.
    engine::Ref<IEventService243> ServiceSlotC;             // 9
    engine::Ref<IEventServiceSlotD> ServiceSlotD;           // 10
    engine::Ref<IEventScreenService> ScreenService;         // 11
    std::shared_ptr<IEventSoundService> SoundService;       // 12
    engine::Ref<IEventVideoService> VideoService;           // 13
    std::shared_ptr<IEventFlowService> FlowService;         // 14
    // Extended slots.
    std::shared_ptr<IEventService585> Service585;           // 15
    std::shared_ptr<IEventService573> Service573;           // 16
    engine::Ref<IEventService575> Service575;               // 17
    std::shared_ptr<IEventEffectService> EffectService;     // 18
    // Broadcasts reach this slot after slot 20, against the declaration order.
    std::shared_ptr<IEventService579> Service579;           // 19
    std::shared_ptr<IEventService583> Service583;           // 20
    engine::Ref<IEventService577> Service577;               // 21
    std::shared_ptr<IEventService584> Service584;           // 22
    engine::Ref<IEventService576> Service576;               // 23

    // Copies slots 15 to 23 from another holder.
    void CopyExtendedSlots(const EventServiceSlots& other) {
        // Overwrites without merging: a slot that is empty in the other holder becomes empty here
        // too. The list is written out by hand, so a new extended slot must be added to it, or it
        // would keep its old service after CopyExtendedFrom.
        Service585 = other.Service585;
        Service573 = other.Service573;
        Service575 = other.Service575;
        EffectService = other.EffectService;
        Service579 = other.Service579;
        Service583 = other.Service583;
        Service577 = other.Service577;
        Service584 = other.Service584;
        Service576 = other.Service576;
    }
};

}  // namespace orvane
