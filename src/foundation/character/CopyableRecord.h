#pragma once

namespace orvane {

// Base of the records that animation events carry: copied field by field from another record.
template <typename T>
class CopyableRecord {
public:
    CopyableRecord() = default;
    virtual ~CopyableRecord() = default;

    // Copies every field of other (references are shared, not cloned).
    virtual void CopyFrom(const T& other) = 0;
};

}  // namespace orvane
