// The preview and the areas' images in the document: sizing them, storing received lines, picking colours
// and zooming. An area index of -1 searches every area.
#pragma once

#include "model/DibImage.h"

#include <cstdint>
#include <span>
#include <vector>

class CConfiguration;

/// Sizes an image for a rectangle of the document (1/19200 inch) at the preview resolution, and starts
/// counting its lines again. With an unchanged size and depth the image only moves and keeps its pixels.
void PrepareDibImage(DIB_IMAGE& image, const RECT& rect, int bits, int channels);

/// Stores received line n, 0 at the top, by the image's depth. A line outside the image is only counted.
void PutDibLine(std::span<const uint8_t> line, DIB_IMAGE& image, int n);

/// Picked colours are 0x00RRGGBB, which is not a COLORREF, or this.
constexpr int kNoColor = -1;

/// The colour at a preview pixel in an area's processed (output) or unprocessed image; with the fallback,
/// elsewhere that of the picture beneath.
int GetPreviewColor(const CConfiguration& config, int x, int y, int area, bool outputImage, bool fallback);

/// The same at a point of the document in 1/19200 inch, with the fallback in thumbnail view.
int GetColorAtPoint(const CConfiguration& config, POINT point, int area, bool outputImage);

/// The colours around such a point, row by row, turned as the area is shown; black outside the image.
std::vector<int> GetColorGrid(SIZE grid, const CConfiguration& config, POINT point, int area,
                              bool outputImage = true);

/// Zooms in on the current area, unless it covers nothing, or out again. The caller runs the preview anew.
void ComputeZoomRect(CConfiguration& config);
