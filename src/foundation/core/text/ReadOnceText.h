#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace orvane {

// A text taken from its source at the first use and kept; the first use may be on a worker thread.
// Reset makes the next use take it again (tests, which change the engine's paths between them).
class ReadOnceText {
public:
    using Source = std::string (*)();
    explicit ReadOnceText(Source source) : source_(source) {}

    const std::string& Get() {
        std::lock_guard lock(mutex_);
        if (!value_) value_ = source_();
        return *value_;
    }
    void Reset() {
        std::lock_guard lock(mutex_);
        value_.reset();
    }

private:
    Source source_;
    std::mutex mutex_;
    std::optional<std::string> value_;
};

}  // namespace orvane
