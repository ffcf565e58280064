// What the user has put on and into the simulated scanner.
#pragma once

#include <jxvui/HostCallback.h>

#include <cstdint>
#include <optional>

namespace sim
{

enum class OnPlaten : std::uint8_t
{
    Photos, // three, each a little askew; the last has faded
    OnePhoto,
    Page,
    Book,  // open, with a shadow in its fold
    Chart, // covers the platen with 4 x 4 flat patches; see ChartColor
    Nothing,
};

// Row 0 runs from black over the greys 85 and 170 to white; the other rows are colours.
COLORREF ChartColor(int column, int row);

struct Originals
{
    OnPlaten platen = OnPlaten::Photos;

    // Unless they are set, the film is whatever the scan asks for: negatives in strips, positives in mounts.
    std::optional<DetectedFilm> film;
    std::optional<int> holder;
    int filmFrames = 12; // as far as the holder has room

    // Numbered A4 pages, printed on both sides. The stack is put back for the next scan once it has run out.
    int sheets = 3;

    // The source flag that a page-by-page scan finds; unless it is set, a feeder with paper, else the platen.
    std::optional<std::uint16_t> found;
};

} // namespace sim
