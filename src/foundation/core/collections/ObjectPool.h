#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace orvane {

// A bounded stack of idle items. The derived pool creates and destroys items and may act when
// one is handed out or given back. Dispose destroys the idle items once; a derived pool calls it
// from its own destructor (the base cannot reach the derived hooks while it is destroyed).
template <typename T>
class ObjectPool {
public:
    ObjectPool(int32_t maxSize, bool strict) : maxSize_(maxSize), strict_(strict) {
        if (maxSize < 1) throw std::out_of_range("ObjectPool: maxSize must be at least 1");
    }
    virtual ~ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    int32_t MaxSize() const { return maxSize_; }
    bool IsStrict() const { return strict_; }
    bool IsDisposed() const { return disposed_; }
    int32_t IdleCount() const { return static_cast<int32_t>(idle_.size()); }

    // Adds MaxSize new idle items to those already idle.
    void Prewarm() {
        for (int32_t i = 0; i < maxSize_; ++i) idle_.push_back(CreateItem());
    }

    T Get() {
        ThrowIfDisposed();
        if (idle_.empty()) return CreateItem();
        OnGet(idle_.back());
        T item = std::move(idle_.back());
        idle_.pop_back();
        return item;
    }

    // Keeps the item idle, or destroys it when MaxSize items are idle already.
    void Return(T item) {
        ThrowIfDisposed();
        if (IdleCount() >= maxSize_) {
            DestroyItem(item);
            return;
        }
        OnReturn(item);
        idle_.push_back(std::move(item));
    }

    // A new item; a strict pool refuses while MaxSize items are idle.
    T CreateChecked() {
        if (strict_ && IdleCount() >= maxSize_) throw std::logic_error(FullText);
        return CreateItem();
    }

    virtual void Dispose() {
        if (disposed_) return;
        disposed_ = true;
        while (!idle_.empty()) {
            T item = std::move(idle_.back());
            idle_.pop_back();
            DestroyItem(item);
        }
    }

    static constexpr const char* DisposedText = "ObjectPool: the pool has been disposed";
    static constexpr const char* FullText = "ObjectPool: the pool already holds its maximum of idle items";

protected:
    virtual void OnGet(T& item) = 0;
    virtual void OnReturn(T& item) = 0;
    virtual T CreateItem() = 0;
    virtual void DestroyItem(T& item) = 0;

private:
    void ThrowIfDisposed() const {
        if (disposed_) throw std::logic_error(DisposedText);
    }

    std::vector<T> idle_;
    int32_t maxSize_;
    bool strict_;
    bool disposed_ = false;
};

}  // namespace orvane
