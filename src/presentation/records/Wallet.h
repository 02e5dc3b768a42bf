#pragma once

#include <cstdint>

namespace orvane {

// The player's money: one balance kept within 0..MaxBalance.
class Wallet {
public:
    static constexpr int32_t MaxBalance = 999999;

    explicit Wallet(int32_t balance = 0) { Set(balance); }

    int32_t Balance() const { return balance_; }

    // Adds the amount (negative lowers it), keeping the balance within 0..MaxBalance.
    void Add(int32_t amount) { Set(static_cast<int64_t>(balance_) + amount); }
    // Takes the amount only when the balance covers it.
    void Spend(int32_t amount) {
        if (balance_ >= amount) Set(static_cast<int64_t>(balance_) - amount);
    }
    void Clear() { balance_ = 0; }

private:
    void Set(int64_t value) { balance_ = static_cast<int32_t>(value < 0 ? 0 : (value > MaxBalance ? MaxBalance : value)); }

    int32_t balance_ = 0;
};

}  // namespace orvane
