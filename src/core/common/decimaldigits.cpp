#include "core/common/decimaldigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

DecimalDigits DecimalDigits::of(double value) {
    DecimalDigits d;
    if (value == 0)
        return d;
    // A value that is a decimal of at most fifteen digits, four of them decimals at most (an
    // amount), is its own shortest decimal: any other decimal as short lies at least a unit of
    // its last digit away, 10^-15 of the value, beyond the half of the double's last place.
    double echelle = 1;
    for (int decimales = 0; decimales <= 4; ++decimales, echelle *= 10) {
        const double entier = std::nearbyint(value * echelle);
        if (std::fabs(entier) >= 1e15)
            break;
        if (entier / echelle == value) {
            d.negative = entier < 0;
            char chiffres[16];
            const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres,
                                           static_cast<long long>(std::fabs(entier)));
            d.digits.assign(chiffres, fin.ptr);
            d.exponent = static_cast<int>(d.digits.size()) - decimales;
            while (d.digits.back() == '0')
                d.digits.pop_back();
            return d;
        }
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific);
    *result.ptr = '\0';
    const char* c = buffer;
    if (*c == '-') {
        d.negative = true;
        ++c;
    }
    for (; *c != 'e'; ++c)
        if (*c != '.')
            d.digits += *c;
    d.exponent = std::atoi(c + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

void DecimalDigits::roundSignificant(int count) {
    if (static_cast<int>(digits.size()) <= count)
        return;
    if (count < 0) {
        digits.clear();
        return;
    }
    const bool up = digits[count] >= '5';
    digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

char DecimalDigits::digitAt(int i) const {
    return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '0';
}
