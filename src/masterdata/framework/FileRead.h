#pragma once
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace orvane {

// A whole-file read running on a worker of the task kit's pool. The result is taken on the main thread, either
// by waiting (Wait) or through the player loop (OnCompleted runs the callback on the main thread
// in the first frame after the read finished).
class FileRead {
public:
    struct Result {
        std::vector<uint8_t> Bytes;
        std::exception_ptr Error;  // set when the read failed
    };

    // Starts reading `path` on a worker; the path is fixed by the caller before the worker starts.
    static FileRead Start(std::filesystem::path path);

    bool IsDone() const;
    // Blocks until the read has finished and hands over its result (once).
    Result Wait();
    // Hands the result to `done` on the main thread through the player loop.
    void OnCompleted(std::function<void(Result)> done);

private:
    explicit FileRead(std::shared_future<Result> future) : future_(std::move(future)) {}
    std::shared_future<Result> future_;
};

}  // namespace orvane
