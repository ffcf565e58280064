// What the dialogs ask of the preview. The defaults are the answers for "there is no main window".
#pragma once

#include "platform/Rect.h"

#include <optional>

struct PreviewPoint
{
    CPoint inDocument; ///< In 1/19200 inch.
    int area;          ///< Whose frame lies there, or -1.
};

class PreviewSeam
{
public:
    virtual ~PreviewSeam() = default;

    /// Fetches the images of the changed areas and repaints. May run a progress window.
    virtual void ReprocessPreview() {}
    /// Rebuilds the pictures for the present view, preview and areas.
    virtual void ShowPictures() {}
    /// Nothing unless the window at that point of the screen is the picture that shows the current area.
    virtual std::optional<PreviewPoint> PointOnCurrentPicture(CPoint /*onScreen*/) const
    {
        return std::nullopt;
    }
};

/// Connects the seam, which must outlive the connection; null puts the default back.
void SetPreviewSeam(PreviewSeam* seam);
PreviewSeam& Preview();
