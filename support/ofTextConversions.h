#pragma once

#include <string>
#include <vector>

// Numbers to text: decimal without grouping or fill; fixed notation for doubles.
std::string ofFormatNumber(int value);
std::string ofFormatNumber(double value, int precision);

// Text to numbers: leading blanks, a sign and digits up to the first other character.
// A text that does not begin with a number gives 0.
int ofParseInt(std::string text);
float ofParseFloat(std::string text);

// The maximal runs of characters not in the delimiter set, in order.
std::vector<std::string> ofTokenize(std::string text, std::string delimiters);
