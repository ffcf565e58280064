// Where a picture of a given size goes in a box. Pictures grow in coarse steps, which keeps them crisp.
// A picture or a box without area gives an empty rectangle, except where noted.
#pragma once

#include "platform/Rect.h"

/// A button's icon: enlarged in fifths, and never made smaller, even if it then overflows the box.
CRect FitIcon(const CRect& box, CSize image);

/// A label's picture: in whole steps when it is tiny, else enlarged in fifths or reduced in tenths.
CRect FitLabelImage(const CRect& box, CSize image);

/// A slider's thumb: enlarged in halves or reduced in tenths.
CRect FitThumb(const CRect& box, CSize image);

/// A thumbnail: as large as its longer side allows, centred.
CRect FitThumbnail(const CRect& box, CSize image);

/// A graph's scale: its longer side spans the box, and it sits at the bottom left.
CRect FitScale(const CRect& box, CSize image);
