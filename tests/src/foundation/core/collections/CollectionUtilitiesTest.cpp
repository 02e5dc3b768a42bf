/*
 * Pins down when FixedArrayList shares its storage and when it copies, and how ObjectPool creates,
 * hands out, takes back and destroys items. The pool tests run through a subclass whose hooks
 * write to a log, so the order of calls can be compared as well as the results.
 */
#include "foundation/core/collections/FixedArrayList.h"
#include "foundation/core/collections/ObjectPool.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {
namespace {

TEST(CollectionUtilitiesTest, FixedArrayListSharesAnArrayAndCopiesOtherSequences) {
    auto array = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
    FixedArrayList<int> shared(array);
    shared[1] = 20;
    EXPECT_EQ((*array)[1], 20);

    std::list<int> source{4, 5};
    FixedArrayList<int> copied(source);
    copied[0] = 40;
    EXPECT_EQ(source.front(), 4);
    EXPECT_EQ(copied.Count(), 2);

    EXPECT_EQ(FixedArrayList<int>().Count(), 0);
    EXPECT_THROW(shared[3], std::out_of_range);
    EXPECT_THROW(shared[-1], std::out_of_range);
}

// Items are numbered; the log records the hooks in order.
class CountingPool : public ObjectPool<int> {
public:
    CountingPool(int32_t maxSize, bool strict) : ObjectPool(maxSize, strict) {}
    // Disposes here because DestroyItem is virtual and writes to the log: by the time the base
    // destructor runs, this class's override and members are gone.
    ~CountingPool() override { Dispose(); }
    std::vector<std::string> log;

protected:
    void OnGet(int& item) override { log.push_back("get " + std::to_string(item)); }
    void OnReturn(int& item) override { log.push_back("return " + std::to_string(item)); }
    int CreateItem() override {
        log.push_back("create " + std::to_string(next_));
        return next_++;
    }
    void DestroyItem(int& item) override { log.push_back("destroy " + std::to_string(item)); }

private:
    int next_ = 1;
};

TEST(CollectionUtilitiesTest, ObjectPoolKeepsAtMostMaxSizeIdle) {
    CountingPool pool(2, false);
    const int a = pool.Get();
    const int b = pool.Get();
    const int c = pool.Get();
    pool.Return(a);
    pool.Return(b);
    pool.Return(c);  // two idle already: destroyed
    EXPECT_EQ(pool.Get(), b) << "last in, first out";
    EXPECT_EQ(pool.log, (std::vector<std::string>{"create 1", "create 2", "create 3", "return 1", "return 2",
                                                   "destroy 3", "get 2"}));
    pool.log.clear();
    pool.Dispose();
    pool.Dispose();
    // Only item 1 was idle. Item 2 had been handed out again by the last Get, so the pool doesn't
    // destroy it, and the second Dispose adds nothing.
    EXPECT_EQ(pool.log, (std::vector<std::string>{"destroy 1"}));
    EXPECT_TRUE(pool.IsDisposed());
    try {
        pool.Get();
        FAIL() << "Get after Dispose";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), CountingPool::DisposedText);
    }
    EXPECT_THROW(pool.Return(1), std::logic_error);
}

TEST(CollectionUtilitiesTest, ObjectPoolPrewarmAndStrictCreation) {
    EXPECT_THROW(CountingPool(0, false), std::out_of_range);
    CountingPool strict(2, true);
    EXPECT_EQ(strict.CreateChecked(), 1);
    strict.Prewarm();
    strict.Prewarm();
    // Each Prewarm adds two items without looking at how many are idle, so two calls give 4, above
    // the maximum of 2. The item from CreateChecked went to the caller and isn't counted.
    EXPECT_EQ(strict.IdleCount(), 4) << "prewarm adds to the idle items";
    EXPECT_THROW(strict.CreateChecked(), std::logic_error);
    CountingPool loose(2, false);
    loose.Prewarm();
    // The same step after a Prewarm passes here because the pool was built without the strict
    // flag.
    EXPECT_NO_THROW(loose.CreateChecked());
}

}  // namespace
}  // namespace orvane
