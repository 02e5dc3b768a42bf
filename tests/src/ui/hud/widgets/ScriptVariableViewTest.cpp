// Integer reads of script variables through the view: stored texts first, then the bound game
// values of value-key names.
#include "ui/hud/widgets/ScriptVariableView.h"

#include "presentation/events/LocalizedTextMaps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace orvane {
namespace script_variable_view_test {

TEST(ScriptVariableViewTest, StoredTextsComeFirstAndValueKeyNamesFallBackToTheirGetters) {
    auto store = std::make_shared<LocalizedTextMaps>();
    // SetA and SetB fill separate tables. General reads look through both, while the ContainsKey
    // calls at the end ask one table at a time.
    store->SetA("score", "12");
    // This name has a stored text that does not parse as well as a getter that returns 42, which
    // is what makes the three ways of reading give three different results.
    store->SetB("PlayTime", "lots");
    ScriptValueBindings bindings;
    bindings.BindGetter(ScriptValueKey::Money, [] { return 500; });
    bindings.BindGetter(ScriptValueKey::PlayTime, [] { return 42; });
    bindings.BindAccessors(ScriptValueKey::DayNumber, {}, [](std::int32_t) {});
    const ScriptVariableView view(store, bindings);

    // The columns follow the calls in the loop: GetInt with fallback -7, TryGetInt with the same
    // fallback, and TryGetInt without one, which reports failure with 0.
    const struct {
        const char* key;
        bool contains;
        std::int32_t getInt;
        bool tryOk;
        std::int32_t tryValue;
        bool try2Ok;
        std::int32_t try2Value;
    } cases[] = {
        {"score", true, 12, true, 12, true, 12},
        // A stored text that is no number: the fallback, the bound value, or 0 and false.
        {"PlayTime", true, -7, true, 42, false, 0},
        {"Money", true, 500, true, 500, true, 500},
        // Bound without a getter.
        {"DayNumber", false, -7, false, -7, false, 0},
        {"unknown", false, -7, false, -7, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(view.Contains(c.key), c.contains) << c.key;
        EXPECT_EQ(view.GetInt(c.key, -7), c.getInt) << c.key;
        // 99 occurs in no case, so a read that returned without writing its output would be
        // noticed. It is set again before the second read for the same reason.
        std::int32_t value = 99;
        EXPECT_EQ(view.TryGetInt(c.key, value, -7), c.tryOk) << c.key;
        EXPECT_EQ(value, c.tryValue) << c.key;
        value = 99;
        EXPECT_EQ(view.TryGetInt(c.key, value), c.try2Ok) << c.key;
        EXPECT_EQ(value, c.try2Value) << c.key;
    }

    EXPECT_TRUE(view.ContainsKeyA("score"));
    EXPECT_FALSE(view.ContainsKeyB("score"));
    EXPECT_TRUE(view.ContainsKeyB("PlayTime"));
    EXPECT_FALSE(view.ContainsKeyC("PlayTime"));
}

// A store that only answers reads: its other queries follow from them.
class ReadOnlyStore : public IScriptValueStore {
public:
    // The transparent comparator std::less<> lets find take a string_view without first building a
    // std::string.
    std::map<std::string, std::string, std::less<>> values;
    bool TryGetValue(std::string_view name, std::string& value) const override {
        const auto it = values.find(name);
        if (it == values.end()) return false;
        value = it->second;
        return true;
    }
};

TEST(ScriptVariableViewTest, AStoreOfOneTableAndAMissingStore) {
    auto store = std::make_shared<ReadOnlyStore>();
    store->values["x"] = "5";
    const ScriptValueBindings bindings;
    const ScriptVariableView view(store, bindings);
    EXPECT_TRUE(view.Contains("x"));
    // Reads of this store answer for table A, and table B reports nothing.
    EXPECT_TRUE(view.ContainsKeyA("x"));
    EXPECT_FALSE(view.ContainsKeyB("x"));
    EXPECT_EQ(view.GetInt("x", 0), 5);

    // A null store is accepted. With no getter bound either, a read has nowhere left to look.
    const ScriptVariableView empty(nullptr, bindings);
    std::int32_t value = 3;
    EXPECT_FALSE(empty.Contains("x"));
    EXPECT_FALSE(empty.TryGetInt("x", value, 8));
    // The fallback is written although the call returns false, so the earlier 3 does not survive.
    EXPECT_EQ(value, 8);
    EXPECT_FALSE(empty.ContainsKeyA("x"));
}

}  // namespace script_variable_view_test
}  // namespace orvane
