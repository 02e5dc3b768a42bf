#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/scripting/IScriptValueStore.h"
#include "foundation/state/DefaultingDictionary.h"

namespace orvane {

// A view over the game state's three text tables (the tables themselves, not copies), as the
// event scripts read and write them. Reads ask A, then B, then C; each setter writes one table.
// It is the scripts' variables store.
class LocalizedTextMaps : public IScriptValueStore {
public:
    using Table = DefaultingDictionary<std::string>;

    // Three tables of its own, empty.
    LocalizedTextMaps();
    // std::invalid_argument naming the first absent table (A, then B, then C).
    LocalizedTextMaps(Table* tableA, Table* tableB, Table* tableC);

    Table& TableA() const { return *tableA_; }
    Table& TableB() const { return *tableB_; }
    Table& TableC() const { return *tableC_; }

    bool ContainsKey(std::string_view key) const override;
    bool ContainsKeyA(std::string_view key) const override;
    bool ContainsKeyB(std::string_view key) const override;
    bool ContainsKeyC(std::string_view key) const override;
    std::string GetValueOrDefault(std::string_view key, const std::string& defaultValue) const;
    bool TryGetValue(std::string_view key, std::string& value) const override;
    // As TryGetValue; a miss sets value to defaultValue.
    bool TryGetValueOrDefault(std::string_view key, std::string& value, const std::string& defaultValue) const;
    void SetA(std::string_view key, std::string value);
    void SetB(std::string_view key, std::string value);
    void SetC(std::string_view key, std::string value);

private:
    const std::string* Find(std::string_view key) const;

    std::shared_ptr<Table> ownA_, ownB_, ownC_;
    Table* tableA_;
    Table* tableB_;
    Table* tableC_;
};

}  // namespace orvane
