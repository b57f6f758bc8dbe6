/*
 * Turns numbers into text through string streams and text back into numbers through the C parsing
 * calls, and splits text into pieces at a set of delimiters.
 */
#include "ofTextConversions.h"

#include <climits>
#include <cstdlib>
#include <sstream>

std::string ofFormatNumber(int value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string ofFormatNumber(double value, int precision) {
    std::ostringstream text;
    // Fixed notation makes precision count the digits after the point, so 3.14159 at precision 2
    // gives "3.14".
    text.setf(std::ios::fixed, std::ios::floatfield);
    text.precision(precision);
    text << value;
    return text.str();
}

int ofParseInt(std::string text) {
    // strtol rather than a scan: an out-of-range number must not be undefined behaviour.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // long can be wider than int, so out-of-range values are clamped instead of cut: where long
    // has 64 bits, "3000000000" gives INT_MAX.
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

float ofParseFloat(std::string text) {
    return std::strtof(text.c_str(), nullptr);
}

std::vector<std::string> ofTokenize(std::string text, std::string delimiters) {
    std::vector<std::string> pieces;
    // Delimiters are skipped before each piece, so ",,a,,b," gives "a" and "b", and never an empty
    // piece.
    std::string::size_type start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        const std::string::size_type end = text.find_first_of(delimiters, start);
        // For the last piece end is npos, and end - start wraps to a huge count that substr limits
        // to the rest of the text.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return pieces;
}
