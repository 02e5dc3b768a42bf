#pragma once

#include <string>

#include "foundation/gamestate/DefaultingDictionary.h"

namespace orvane {

// A view over the game state's three text tables (the tables themselves, not copies), as the
// event scripts read and write them.
class LocalizedTextMaps {
public:
    using Table = DefaultingDictionary<std::string>;

    // std::invalid_argument naming the first absent table (A, then B, then C).
    LocalizedTextMaps(Table* tableA, Table* tableB, Table* tableC);

    Table& TableA() const { return *tableA_; }
    Table& TableB() const { return *tableB_; }
    Table& TableC() const { return *tableC_; }

private:
    Table* tableA_;
    Table* tableB_;
    Table* tableC_;
};

}  // namespace orvane
