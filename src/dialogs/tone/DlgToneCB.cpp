/*
 * Describes four value rows in a table and hands it to the base dialog, which creates the rows,
 * listens to their controls and refreshes them on its timer. The class itself only translates: the
 * base passes a row index, which picks the element of the stored colour balance to read or write.
 * The controls work with offsets and the configuration with a stored form, so both directions
 * convert here. Rendering is left to the base.
 */
#include "dialogs/tone/DlgToneCB.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "ids/Strings.h"

#include <array>

namespace
{
constexpr auto kTexts = std::to_array<ControlText>({
    {IDC_SATURATION_LABEL, IDS_SATURATION},
    {IDC_BALANCE_HEADING, IDS_BALANCE_HEADING},
    {IDC_BALANCE_RESET, IDS_BALANCE_RESET},
    {IDC_BALANCE_CLOSE, IDS_BALANCE_CLOSE},
});

// The base adds the tool tips for the slider, edit and spin of each row itself, so only the
// buttons are named.
constexpr std::array kToolTips{IDC_BALANCE_RESET, IDC_BALANCE_CLOSE};

/// In the order of TONE_SETTING::m_colorBalance.
constexpr auto kRows = std::to_array<ValueRowForm>({
    {.sliderId = IDC_SATURATION_SLIDER,
     .editId = IDC_SATURATION_EDIT,
     .spinId = IDC_SATURATION_SPIN,
     .track = {IDC_SATURATION_TRACK, IDB_SATURATION_TRACK},
     .low = {{IDC_SATURATION_LOW, IDB_SATURATION_LOW}, IDC_SATURATION_LOW_LABEL, IDS_SATURATION_LOW},
     .high = {{IDC_SATURATION_HIGH, IDB_SATURATION_HIGH}, IDC_SATURATION_HIGH_LABEL, IDS_SATURATION_HIGH},
     .range = kOffsetRange},
    {.sliderId = IDC_CYAN_RED_SLIDER,
     .editId = IDC_CYAN_RED_EDIT,
     .spinId = IDC_CYAN_RED_SPIN,
     .track = {IDC_CYAN_RED_TRACK, IDB_CYAN_RED_TRACK},
     .low = {{IDC_CYAN_RED_LOW, IDB_SWATCH_CYAN}, IDC_CYAN_RED_LOW_LABEL, IDS_BALANCE_CYAN},
     .high = {{IDC_CYAN_RED_HIGH, IDB_SWATCH_RED}, IDC_CYAN_RED_HIGH_LABEL, IDS_BALANCE_RED},
     .range = kOffsetRange},
    {.sliderId = IDC_MAGENTA_GREEN_SLIDER,
     .editId = IDC_MAGENTA_GREEN_EDIT,
     .spinId = IDC_MAGENTA_GREEN_SPIN,
     .track = {IDC_MAGENTA_GREEN_TRACK, IDB_MAGENTA_GREEN_TRACK},
     .low = {{IDC_MAGENTA_GREEN_LOW, IDB_SWATCH_MAGENTA}, IDC_MAGENTA_GREEN_LOW_LABEL, IDS_BALANCE_MAGENTA},
     .high = {{IDC_MAGENTA_GREEN_HIGH, IDB_SWATCH_GREEN}, IDC_MAGENTA_GREEN_HIGH_LABEL, IDS_BALANCE_GREEN},
     .range = kOffsetRange},
    {.sliderId = IDC_YELLOW_BLUE_SLIDER,
     .editId = IDC_YELLOW_BLUE_EDIT,
     .spinId = IDC_YELLOW_BLUE_SPIN,
     .track = {IDC_YELLOW_BLUE_TRACK, IDB_YELLOW_BLUE_TRACK},
     .low = {{IDC_YELLOW_BLUE_LOW, IDB_SWATCH_YELLOW}, IDC_YELLOW_BLUE_LOW_LABEL, IDS_BALANCE_YELLOW},
     .high = {{IDC_YELLOW_BLUE_HIGH, IDB_SWATCH_BLUE}, IDC_YELLOW_BLUE_HIGH_LABEL, IDS_BALANCE_BLUE},
     .range = kOffsetRange},
});

// Has static storage, so it still exists when the base reads it on creating the window, after the
// constructor has returned.
constexpr ToneDialogForm kForm{.dialog = ToneDialog::ColorBalance,
                               .templateId = IDD_COLOR_BALANCE,
                               .titleId = IDS_BALANCE_TITLE,
                               .texts = kTexts,
                               .toolTips = kToolTips,
                               .rows = kRows,
                               .resetId = IDC_BALANCE_RESET,
                               .closeId = IDC_BALANCE_CLOSE};
} // namespace

CDlgToneCB::CDlgToneCB() : CToneDialog(kForm) {}

// The row is a place in kRows, 0 to 3, and is used as an index without a check; row 1 reads the
// balance of cyan and red.
int CDlgToneCB::GetValue(int row) const
{
    return OffsetFromStored(Tone().m_colorBalance[row]);
}

bool CDlgToneCB::StoreValue(int row, int value)
{
    return Config().SetColorBalance(row, StoredFromOffset(value));
}

// The 0 is an offset, not a stored value, and is converted by StoreValue as a typed one would be.
bool CDlgToneCB::ResetValues()
{
    bool changed = false;
    // The |= does not short-circuit, so a row is stored even when an earlier one has already
    // reported a change.
    for (int row = 0; row < std::ssize(kRows); ++row)
        changed |= StoreValue(row, 0);
    return changed;
}
