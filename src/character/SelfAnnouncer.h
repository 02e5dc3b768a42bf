#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "rx/Subject.h"

namespace orvane {

// Publishes itself when told to (its Announce message); a component pool takes its item back so.
class SelfAnnouncer : public engine::MonoBehaviour {
public:
    rx::Subject<engine::Ref<SelfAnnouncer>> Announced;

    void Announce() { Announced.OnNext(engine::Ref<SelfAnnouncer>(this)); }

    static void RegisterMessages(engine::MessageTable<SelfAnnouncer>& m) { m.Add("Announce", &SelfAnnouncer::Announce); }
};

}  // namespace orvane
