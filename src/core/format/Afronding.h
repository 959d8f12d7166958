#pragma once

// Rounding to a number of decimals as the managed runtime's Math.Round does it: the value
// is scaled by 10^decimalen in double arithmetic, rounded to a whole number and scaled
// back. So 2.5 -> 2 and 3.5 -> 4 with ties to even, but 2.675 to two decimals gives 2.67,
// because 2.675 * 100 is 267.49999999999997 in binary.
//
// decimalen must lie in 0..15 (else ArgumentBuitenBereikFout). Values of 1e16 and more
// are already whole and come back unchanged, as do NaN and the infinities.

namespace vdv {

// Ties to the even neighbour (banker's rounding).
double RondAf(double waarde, int decimalen = 0);
// Ties away from zero (2.5 -> 3, -2.5 -> -3).
double RondAfwegVanNul(double waarde, int decimalen = 0);

} // namespace vdv
