#include "masterdata/framework/FileRead.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/Player.h"
#include "task/ThreadPool.h"

namespace orvane {

FileRead FileRead::Start(std::filesystem::path path) {
    std::packaged_task<Result()> read([path = std::move(path)] {
        Result result;
        try {
            std::ifstream in(path, std::ios::binary);
            if (!in) throw std::runtime_error("cannot open '" + path.string() + "'");
            // A regular file in one read of the size it has now; what is no regular file (or reads
            // short) byte by byte to its end.
            std::error_code error;
            const uintmax_t size = std::filesystem::file_size(path, error);  // an error for what is no regular file
            if (!error) {
                result.Bytes.resize(size);
                in.read(reinterpret_cast<char*>(result.Bytes.data()), static_cast<std::streamsize>(size));
                result.Bytes.resize(static_cast<size_t>(in.gcount()));
            }
            if (error || result.Bytes.size() < size)
                result.Bytes.insert(result.Bytes.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (in.bad()) throw std::runtime_error("cannot read '" + path.string() + "'");
        } catch (...) {
            result.Bytes.clear();
            result.Error = std::current_exception();
        }
        return result;
    });
    FileRead handle(read.get_future().share());
    auto job = std::make_shared<std::packaged_task<Result()>>(std::move(read));
    task::ThreadPool::Run([job] { (*job)(); });
    return handle;
}

bool FileRead::IsDone() const {
    return future_.valid() && future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

FileRead::Result FileRead::Wait() {
    if (!future_.valid()) return {};
    task::ThreadPool::WakeQueued();  // a read started in an open batch of this thread
    Result result = future_.get();
    future_ = {};
    return result;
}

void FileRead::OnCompleted(std::function<void(Result)> done) {
    auto future = future_;
    future_ = {};
    auto hook = std::make_shared<int>(-1);
    *hook = engine::Player::AddHook(engine::Player::Phase::Update, [future, done = std::move(done), hook] {
        if (future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        engine::Player::RemoveHook(*hook);
        done(future.get());
    });
}

}  // namespace orvane
