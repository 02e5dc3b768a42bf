#pragma once

namespace orvane {

class QuestNoticeClose;

// Closes the HUD's quest notice for an event that skips its wait; the HUD sets the close at load.
// Without one the notice stays as it is.
class QuestNoticeClosing {
public:
    using CloseFn = void(QuestNoticeClose& notice);

    static void Set(CloseFn* close) { close_ = close; }
    static void Close(QuestNoticeClose& notice) {
        if (close_) close_(notice);
    }

private:
    static inline constinit CloseFn* close_ = nullptr;
};

}  // namespace orvane
