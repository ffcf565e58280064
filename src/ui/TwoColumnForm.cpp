#include "ui/DlgLayout.h"

#include "base/Strings.h"
#include "ui/WindowHelpers.h"
#include "ui/controls/TextLabels.h"

#include <algorithm>

namespace
{
struct FormColumns
{
    std::vector<CWindow> labels;
    std::vector<CWindow> values;
    std::vector<CWindow> others;
};

FormColumns ClassifyColumns(CWindow dialog)
{
    const CRect client = dialog.GetClientRect();
    const auto inSixths = [&](LONG x, int from, int to) {
        return x > from * client.right / 6 && x < to * client.right / 6;
    };

    FormColumns columns;
    for (const CWindow child : CollectChildWindows(dialog))
    {
        if (::GetParent(child) != dialog)
            continue;
        const RECT rect = child.GetRectInParent();
        if (inSixths(rect.left, 0, 1) && inSixths(rect.right, 2, 4))
            columns.labels.push_back(child);
        else if (inSixths(rect.left, 2, 4) && inSixths(rect.right, 5, 6))
            columns.values.push_back(child);
        else
            columns.others.push_back(child);
    }
    return columns;
}

void PlaceColumn(std::span<const CWindow> controls, int shift, int width)
{
    for (const CWindow control : controls)
    {
        const RECT rect = control.GetRectInParent();
        ::MoveWindow(control, rect.left + shift, rect.top, width, rect.bottom - rect.top, FALSE);
    }
}

} // namespace

void ArrangeTwoColumnForm(CWindow dialog, std::span<const int> valueStringIds)
{
    const FormColumns columns = ClassifyColumns(dialog);
    if (columns.labels.empty() || columns.values.empty())
        return;

    constexpr SIZE kNarrowestColumn{100, 0};
    LONG labelWidth = FromDialogUnits(dialog, kNarrowestColumn).cx;
    LONG valueWidth = labelWidth;
    const CTextMeter meter;
    // Room for a row's label or value to keep its last letter whole.
    const auto width = [&](const std::wstring& text) {
        return meter.Measure(dialog, text).cx + COneLineLabel::kEdgeRoom;
    };
    for (const CWindow label : columns.labels)
        labelWidth = std::max(labelWidth, width(label.GetWindowText()));
    for (const int id : valueStringIds)
        valueWidth = std::max(valueWidth, width(LoadResString(id)));

    const int labelGrowth = labelWidth - columns.labels.front().GetWindowRect().Width();
    const int growth = labelGrowth + valueWidth - columns.values.front().GetWindowRect().Width();
    PlaceColumn(columns.labels, 0, labelWidth);
    PlaceColumn(columns.values, labelGrowth, valueWidth);

    const int dialogWidth = dialog.GetWindowRect().Width();
    for (const CWindow control : columns.others)
    {
        RECT rect = control.GetRectInParent();
        ScaleHorizontally(rect, static_cast<double>(dialogWidth + growth) / dialogWidth);
        control.MoveWindow(rect, false);
    }
    RECT window = dialog.GetRectInParent();
    window.right += growth;
    dialog.MoveWindow(window, false);
}
