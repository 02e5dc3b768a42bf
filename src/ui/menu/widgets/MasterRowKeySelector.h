#pragma once

#include <cstdint>

namespace orvane {

// Orders and groups master-data rows by their integer id (the row's first field).
struct MasterRowKeySelector {
    template <class Row>
    int32_t operator()(const Row& row) const {
        return static_cast<int32_t>(row.KeyValue());
    }
};

}  // namespace orvane
