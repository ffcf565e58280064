#include "ui/ImageGeometry.h"

#include <algorithm>

namespace
{
bool HasArea(CSize size)
{
    return size.cx > 0 && size.cy > 0;
}

/// How many whole `1 / divisions` of the image fit the room. Integers keep 1.2 from becoming 1.1999.
LONG StepsThatFit(CSize room, CSize image, int divisions)
{
    return std::min(room.cx * divisions / image.cx, room.cy * divisions / image.cy);
}

/// Scales the side that limits the image; the other follows its aspect.
CRect FitInSteps(const CRect& box, CSize image, int enlargingDivisions, int reducingDivisions)
{
    const CSize room = box.Size();
    if (!HasArea(room) || !HasArea(image))
        return {};

    const bool enlarges = room.cx > image.cx && room.cy > image.cy;
    const int divisions = enlarges ? enlargingDivisions : reducingDivisions;
    const LONG steps = StepsThatFit(room, image, divisions);
    if (room.cx * image.cy < room.cy * image.cx)
    {
        const LONG width = image.cx * steps / divisions;
        return box.Centered({width, width * image.cy / image.cx});
    }
    const LONG height = image.cy * steps / divisions;
    return box.Centered({height * image.cx / image.cy, height});
}

constexpr int kWholes = 1;
constexpr int kHalves = 2;
constexpr int kFifths = 5;
constexpr int kTenths = 10;
} // namespace

CRect FitIcon(const CRect& box, CSize image)
{
    if (!HasArea(image))
        return {};
    const LONG fifths = std::max<LONG>(kFifths, StepsThatFit(box.Size(), image, kFifths));
    return box.Centered({image.cx * fifths / kFifths, image.cy * fifths / kFifths});
}

CRect FitLabelImage(const CRect& box, CSize image)
{
    constexpr int kTinyWidth = 15;
    return image.cx <= kTinyWidth ? FitInSteps(box, image, kWholes, kWholes)
                                  : FitInSteps(box, image, kFifths, kTenths);
}

CRect FitThumb(const CRect& box, CSize image)
{
    return FitInSteps(box, image, kHalves, kTenths);
}

CRect FitThumbnail(const CRect& box, CSize image)
{
    const CSize room = box.Size();
    if (!HasArea(room) || !HasArea(image))
        return {};
    if (image.cx > image.cy)
        return box.Centered({room.cx, std::min(room.cy, image.cy * room.cx / image.cx)});
    return box.Centered({std::min(room.cx, image.cx * room.cy / image.cy), room.cy});
}

CRect FitScale(const CRect& box, CSize image)
{
    const CSize room = box.Size();
    if (!HasArea(room) || !HasArea(image))
        return {};
    if (image.cx > image.cy)
        return {box.left, box.bottom - room.cx * image.cy / image.cx, box.right, box.bottom};
    return {box.left, box.top, box.left + image.cx * room.cy / image.cy, box.bottom};
}
