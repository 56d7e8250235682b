#pragma once

namespace pairfield {

// The model's constants in the x87 extended format, written by their exact significands so
// that no compiler's decimal rounding can change them.

// Pi rounded to the nearest extended value: 3.14159265358979323851...
inline constexpr long double Pi = 0xC90FDAA22168C235p-62L;

// Exactly twice the extended Pi.
inline constexpr long double TwoPi = 0xC90FDAA22168C235p-61L;

// 8.85418781762e-12 F/m rounded to the nearest extended value: 8.8541878176199999997201...e-12.
inline constexpr long double VacuumPermittivity = 0x9BC3B78A6F61F8F6p-100L;

} // namespace pairfield
