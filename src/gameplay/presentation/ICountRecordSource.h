#pragma once

#include <cstdint>

namespace orvane {

// A component whose current record carries a count (a count label shows it).
class ICountRecordSource {
public:
    virtual ~ICountRecordSource() = default;
    // False when there is no record now; else the record's count in count.
    virtual bool TryGetRecordCount(int32_t& count) const = 0;
};

}  // namespace orvane
