#include "number/powers_of_five.h"

#include <array>

namespace pairfield {

namespace {

constexpr int kLeastBlock = kLeastBlockOfFive;
constexpr int kGreatestBlock = kGreatestBlockOfFive;
constexpr int kBlocks = kGreatestBlock - kLeastBlock + 1;

// A positive number to 256 bits: limb[3] holds the top bit; value = limbs * 2^(exponent - 255).
struct Wide {
    std::uint64_t limb[4];
    int exponent;
};

// Keeps the top 256 bits of a five-limb number, the top limb not zero, truncating the rest.
constexpr Wide Normalised(const std::uint64_t (&limbs)[5], int exponent)
{
    const int shift = std::countl_zero(limbs[4]);
    Wide result{{}, exponent + 64 - shift};
    for (int k = 0; k < 4; ++k)
        result.limb[k] = shift == 0 ? limbs[k + 1] : (limbs[k + 1] << shift) | (limbs[k] >> (64 - shift));
    return result;
}

constexpr Wide Times(const Wide& x, std::uint64_t factor)
{
    std::uint64_t product[5]{};
    Uint128 carry = 0;
    for (int k = 0; k < 4; ++k) {
        const Uint128 p = static_cast<Uint128>(x.limb[k]) * factor + carry;
        product[k] = Low(p);
        carry = p >> 64;
    }
    product[4] = Low(carry);
    return Normalised(product, x.exponent);
}

// x * 2^64 / divisor, truncated: never above the true quotient.
constexpr Wide DividedBy(const Wide& x, std::uint64_t divisor)
{
    std::uint64_t quotient[5]{};
    Uint128 remainder = 0;
    for (int k = 3; k >= 0; --k) {
        const Uint128 current = (remainder << 64) | x.limb[k];
        quotient[k + 1] = Low(current / divisor);
        remainder = current % divisor;
    }
    quotient[0] = Low((remainder << 64) / divisor);
    return Normalised(quotient, x.exponent - 64);
}

} // namespace

// Each step multiplies or divides by 5^14 twice, truncating at 256 bits: after at most 360
// steps the 256-bit value is below the true one by less than 2^-245 of it, so the top 128
// bits are the true ones truncated, or one less.
constexpr std::array<BlockOfFive, kBlocks> kBlocksOfFive = [] {
    constexpr std::uint64_t kHalfBlock = 6103515625ULL; // 5^14
    std::array<BlockOfFive, kBlocks> blocks{};
    auto keep = [&](int i, const Wide& w) {
        blocks[i - kLeastBlock] = {(static_cast<Uint128>(w.limb[3]) << 64) | w.limb[2], w.exponent};
    };
    const Wide one{{0, 0, 0, 1ULL << 63}, 0};
    Wide up = one;
    Wide down = one;
    keep(0, one);
    for (int i = 1; i <= kGreatestBlock || -i >= kLeastBlock; ++i) {
        if (i <= kGreatestBlock) {
            up = Times(Times(up, kHalfBlock), kHalfBlock);
            keep(i, up);
        }
        if (-i >= kLeastBlock) {
            down = DividedBy(DividedBy(down, kHalfBlock), kHalfBlock);
            keep(-i, down);
        }
    }
    return blocks;
}();

constexpr std::array<std::uint64_t, kBlockOfFive> kSmallPowersOfFive = [] {
    std::array<std::uint64_t, kBlockOfFive> powers{};
    std::uint64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 5;
    }
    return powers;
}();

static_assert(kBlocksOfFive[1 - kLeastBlock].significand == static_cast<Uint128>(7450580596923828125ULL) * 5 << 62 &&
                  kBlocksOfFive[1 - kLeastBlock].exponent == 65,
              "5^28, a 66-bit number, is exact");

} // namespace pairfield
