// The pictures on the originals, drawn at the width in pixels that is asked for.
#pragma once

#include "source/drawing/Canvas.h"

namespace sim
{

// A landscape of 3 : 2. Numbers beyond the few motifs give other takes of them.
Canvas DrawPhotograph(int number, int width);

// The same after thirty years in an album.
Canvas DrawFadedPhotograph(int number, int width);

// An A4 page of text with its number, from 1, at the top.
Canvas DrawTextPage(int number, int width);

} // namespace sim
