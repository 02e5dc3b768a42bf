#pragma once

#include "field/map/ProximityTargetSearch.h"
#include "field/map/TargetKind.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <array>
#include <string_view>

namespace orvane {

// Writes one fixed information line per kind its search reports; the three lines can also be
// written on request.
class TargetLogger : public engine::MonoBehaviour {
public:
    static constexpr std::array<std::string_view, 3> Lines{"Target found: a person", "Target found: a chest",
                                                           "Target found: a sign"};

    engine::Ref<ProximityTargetSearch> Search;

    // The line of the kind; nothing for a value outside the kinds.
    static void LogKind(TargetKind kind);
    void LogPerson() { LogKind(TargetKind::Person); }
    void LogChest() { LogKind(TargetKind::Chest); }
    void LogSign() { LogKind(TargetKind::Sign); }

    static void DescribeFields(engine::Fields<TargetLogger>& f) { f("Search", &TargetLogger::Search); }
    static void RegisterMessages(engine::MessageTable<TargetLogger>& m);

protected:
    void Start() override;
};

}  // namespace orvane
