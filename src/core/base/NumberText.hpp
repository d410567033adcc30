#pragma once
// Number-to-text conversions that never depend on the process locale.
// Qt calls setlocale(LC_ALL, "") at start-up, after which printf-style
// formatting may write a decimal comma; these helpers always write a point.

#include <cstdint>
#include <string>

namespace orvanescope {

// Decimal text of an integer, like "%d" / "%lld".
std::string formatInt(long long value);

// Fixed-point text with `decimals` digits after the point, like "%.Nf"
// (round half to even on the exact binary value, as printf does).
// Non-finite values print as "nan", "inf" and "-inf".
std::string formatFixed(double value, int decimals);

// A whole number prints without decimals ("54"); anything else prints with
// `decimals` digits ("54.5" for decimals = 1).
std::string formatTrimmed(double value, int decimals);

}  // namespace orvanescope
