/*
 * Fills three pairs of label and value with the components of a colour, or only the first pair for
 * a grey image.
 */
#include "dialogs/tone/ColorReadOut.h"

#include "dialogs/tone/ToneRules.h"
#include "ids/Strings.h"
#include "model/PreviewImage.h"
#include "ui/WindowHelpers.h"

#include <string>

void ColorReadOut::ShowLabels(CWindow dialog, bool color) const
{
    constexpr std::array kNames{IDS_READ_OUT_RED, IDS_READ_OUT_GREEN, IDS_READ_OUT_BLUE};
    for (int i = 0; i < std::ssize(labelIds); ++i)
    {
        SetDlgItemTextById(dialog, labelIds[i], color ? kNames[i] : IDS_READ_OUT_GREY);
        ShowControl(dialog.GetDlgItem(labelIds[i]), color || i == 0);
        ShowControl(dialog.GetDlgItem(valueIds[i]), color || i == 0);
    }
}

void ColorReadOut::ShowColor(CWindow dialog, int color) const
{
    for (int i = 0; i < std::ssize(valueIds); ++i)
    {
        // Adding i to the red channel relies on red, green and blue being numbered in sequence.
        // The values of hidden controls are written too, which does no harm to the grey level in
        // the first.
        const std::wstring text =
            color == kNoColor ? std::wstring() : std::to_wstring(GetComponent(color, kRedChannel + i));
        SetDlgItemTextIfChanged(dialog, valueIds[i], text);
    }
}
