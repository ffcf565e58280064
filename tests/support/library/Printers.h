// How a failed expectation shows the class library's values.
#pragma once

#include "platform/Rect.h"

#include <ostream>

inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom;
}

inline void PrintTo(CPoint point, std::ostream* out)
{
    *out << point.x << ',' << point.y;
}

inline void PrintTo(CSize size, std::ostream* out)
{
    *out << size.cx << 'x' << size.cy;
}
