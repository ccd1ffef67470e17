#pragma once
// Floats in the text form. Each is printed the way the classic converter
// prints it whenever that text reads back to the very same value; otherwise
// in exponent form with as few digits as bring the same value back, so that
// binary -> text -> binary keeps every bit.

#include <cstdint>
#include <string>

// An extended value: rounded to 16 significant digits and shown with 18
// decimals ("1.500000000000000000"), scientific beyond 16 integer digits;
// else the exponent form ("1.5E-300", "3.1415926535897932385E0").
std::string FormatExtendedText(long double value);

// The general form with at most 15 significant digits and no trailing zeros
// ("1.5", "1E20", "1.5E-7"), or more digits when 15 do not bring the value
// back. Single and date values; the suffix is the caller's.
std::string FormatSingleText(float value);
std::string FormatDateText(double value);
// A currency value is shown as its count of ten-thousandths.
std::string FormatCurrencyText(int64_t count);

// The value of a number token as the text reader takes it.
long double ReadFloatText(const std::string& text);
