#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "rx/Subject.h"

namespace orvane {

// Publishes itself when told to (its Announce message); a component pool takes its item back so.
class SelfAnnouncer : public engine::MonoBehaviour {
public:
    // Counts a duration down by the frame time; once it has run out, every tick announces the owner.
    class ReleaseTimer {
    public:
        ReleaseTimer(engine::Ref<SelfAnnouncer> owner, float duration) : owner_(std::move(owner)), duration_(duration) {}

        float Restart() { return remaining_ = duration_; }
        void Clear() { remaining_ = 0.0f; }
        // While time remains it shrinks by the frame time; otherwise it is 0 and the owner announces
        // itself (a null access once the owner is gone).
        void Tick();

        float Duration() const { return duration_; }
        float Remaining() const { return remaining_; }

    private:
        engine::Ref<SelfAnnouncer> owner_;
        float duration_;
        float remaining_ = 0.0f;
    };

    rx::Subject<engine::Ref<SelfAnnouncer>> Announced;

    void Announce() { Announced.OnNext(engine::Ref<SelfAnnouncer>(this)); }

    static void RegisterMessages(engine::MessageTable<SelfAnnouncer>& m) { m.Add("Announce", &SelfAnnouncer::Announce); }
};

}  // namespace orvane
