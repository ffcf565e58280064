/*
 * Looks up a resolution by destination and kind of original, in one table whose rows are counted
 * from different starting points.
 */
#include "model/DefaultResolution.h"

namespace
{
struct Resolutions
{
    int reflective;
    int film;
};

// The row groups overlap: those from 0, 1 and 3 share rows, so changing one row can alter several
// results.
constexpr Resolutions kRows[] = {{300, 1200}, {150, 1200}, {300, 1200}, {300, 300}, {150, 150}, {300, 300}};

/// The table's first row for an unknown destination, else the destination's row, counted from firstRow.
int LookUp(Destination destination, int firstRow, bool film)
{
    int row = 0;
    if (destination == Destination::Print)
        row = firstRow;
    else if (destination == Destination::Display)
        row = firstRow + 1;
    else if (destination == Destination::TextRecognition)
        row = firstRow + 2;
    return film ? kRows[row].film : kRows[row].reflective;
}
} // namespace

int RecordDefaultResolution(Destination destination, bool freeSize, bool film)
{
    return freeSize ? LookUp(Destination::Print, 0, film) : LookUp(destination, 1, film);
}

int DestinationResolution(Destination destination, bool freeSize, bool film)
{
    // For print at a fixed size and no film, row 3 gives 300, where RecordDefaultResolution reads
    // row 1 and gives 150.
    return LookUp(destination, freeSize ? 0 : 3, film);
}
