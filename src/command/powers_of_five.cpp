#include "command/powers_of_five.h"

#include <array>

namespace {

// 5^q = 5^(28 i) * 5^j with 0 <= j < 28: 5^27 < 2^64 is exact in one word, and the blocks
// 5^(28 i) come from a table that the compiler works out below.
constexpr int kBlock = 28;
constexpr int kLeastBlock = -180; // 28 * -180 = kLeastPowerOfFive
constexpr int kGreatestBlock = 177; // 28 * 177 + 27 = kGreatestPowerOfFive
constexpr int kBlocks = kGreatestBlock - kLeastBlock + 1;

constexpr std::array<std::uint64_t, kBlock> kSmallPowers = [] {
    std::array<std::uint64_t, kBlock> powers{};
    std::uint64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 5;
    }
    return powers;
}();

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

struct Block {
    Uint128 significand;
    int exponent;
};

// Each step multiplies or divides by 5^14 twice, truncating at 256 bits: after at most 360
// steps the 256-bit value is below the true one by less than 2^-245 of it, so the top 128
// bits are the true ones truncated, or one less.
constexpr std::array<Block, kBlocks> kBlockPowers = [] {
    constexpr std::uint64_t kHalfBlock = 6103515625ULL; // 5^14
    std::array<Block, kBlocks> blocks{};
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

static_assert(kBlockPowers[1 - kLeastBlock].significand == static_cast<Uint128>(7450580596923828125ULL) * 5 << 62 &&
                  kBlockPowers[1 - kLeastBlock].exponent == 65,
              "5^28, a 66-bit number, is exact");

} // namespace

PowerOfFive PowerOfFiveFor(int q)
{
    const int i = q >= 0 ? q / kBlock : -((kBlock - 1 - q) / kBlock);
    const int j = q - kBlock * i;
    const Block& block = kBlockPowers[static_cast<std::size_t>(i - kLeastBlock)];
    const bool exact = q >= 0 && q <= 55;
    if (j == 0)
        return {block.significand, block.exponent, exact};
    // The block's error of at most 2 in its last place grows by the factor below 2^64 and
    // the renormalisation to at most 4, and the truncation adds 1.
    const Uint192 product = MultiplyWide(kSmallPowers[static_cast<std::size_t>(j)], block.significand);
    const int shift = std::countl_zero(High(product.high)); // the top bit moves up by 64 - shift
    const Uint128 significand =
        shift == 0 ? product.high : (product.high << shift) | (product.low >> (64 - shift));
    return {significand, block.exponent + 64 - shift, exact};
}
