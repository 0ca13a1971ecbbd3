#pragma once
// Picture paths of numbered items are patterns with one integer placeholder
// ("images/dress/bg/%d.png"). The patterns come from data, so they are filled in here
// without handing them to printf: only the first integer placeholder (%d or %i, with
// an optional zero-padded width such as %02d) is replaced, and "%%" stands for "%".

#include <string>

std::string numberedPath(const std::string& format, int number);
