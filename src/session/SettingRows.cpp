/*
 * Builds the rows that pair a label with a setting's value, and carries them into a dialog. The
 * Describe functions fill in the texts and mark rows that do not apply instead of leaving them
 * out. AppendHiddenIds turns those marks into control ids for the caller to hide, while
 * SettingRowsView::Show writes the texts alone. The Collect functions list texts without looking
 * at an area's present values.
 */
#include "session/SettingRows.h"

#include "base/Strings.h"
#include "ids/Controls.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "ui/WindowHelpers.h"

SettingRows DescribeScanMode(const CConfiguration& config, int area, ScanModeRow third)
{
    // Only the label text and the value change for the output size. The control ids stay, so both
    // variants of the third row use the same pair of controls.
    SettingRow last{IDC_ROW_RESOLUTION_LABEL, IDS_ROW_RESOLUTION, IDC_ROW_RESOLUTION,
                    config.FormatResolution(area)};
    if (third == ScanModeRow::OutputSize)
    {
        last.labelTextId = IDS_ROW_OUTPUT_SIZE;
        last.value = config.GetSizeName(config.GetArea(area).m_outputSizeId);
    }
    return {
        {IDC_ROW_SOURCE_LABEL, IDS_ROW_SOURCE, IDC_ROW_SOURCE, LoadResString(config.GetSourceId())},
        {IDC_ROW_COLOR_MODE_LABEL, IDS_ROW_COLOR_MODE, IDC_ROW_COLOR_MODE,
         LoadResString(config.GetColorModeId(area))},
        last,
    };
}

// Returns the same eleven rows in the same order whatever applies, with the last field of each
// telling whether it is shown. The two dust rows both display levelB and differ only in their
// flag, so a caller picks one through levelBInfrared or levelB in the set.
SettingRows DescribeCorrections(const CorrectionSet& shown, const CorrectionReport& values)
{
    const auto onOff = [](std::uint8_t value) {
        return LoadResString(GetSettingTextId(value, SettingText::Switch));
    };
    const auto level = [](std::uint8_t value) {
        return LoadResString(GetSettingTextId(value, SettingText::Level));
    };
    return {
        {IDC_ROW_ENHANCE_LABEL, IDS_ROW_ENHANCE, IDC_ROW_ENHANCE, onOff(values.modeE), shown.modeE},
        {IDC_ROW_AUTOMATIC_TONE_LABEL, IDS_ROW_AUTOMATIC_TONE, IDC_ROW_AUTOMATIC_TONE,
         LoadResString(GetSettingTextId(values.category, SettingText::Category)), shown.category},
        {IDC_ROW_SHOW_THROUGH_LABEL, IDS_ROW_SHOW_THROUGH, IDC_ROW_SHOW_THROUGH, onOff(values.switchB),
         shown.switchB},
        {IDC_ROW_SHARPEN_LABEL, IDS_ROW_SHARPEN, IDC_ROW_SHARPEN, onOff(values.switchC), shown.switchC},
        {IDC_ROW_PRINT_PATTERN_LABEL, IDS_ROW_PRINT_PATTERN, IDC_ROW_PRINT_PATTERN, onOff(values.switchD),
         shown.switchD},
        {IDC_ROW_DUST_SENSOR_LABEL, IDS_ROW_DUST_SENSOR, IDC_ROW_DUST_SENSOR, level(values.levelB),
         shown.levelBInfrared},
        {IDC_ROW_DUST_LABEL, IDS_ROW_DUST, IDC_ROW_DUST, level(values.levelB), shown.levelB},
        {IDC_ROW_FADING_LABEL, IDS_ROW_FADING, IDC_ROW_FADING, level(values.levelA), shown.levelA},
        {IDC_ROW_GRAIN_LABEL, IDS_ROW_GRAIN, IDC_ROW_GRAIN, level(values.levelC), shown.levelC},
        {IDC_ROW_LIFT_SHADOWS_LABEL, IDS_ROW_LIFT_SHADOWS, IDC_ROW_LIFT_SHADOWS, level(values.levelD),
         shown.levelD},
        {IDC_ROW_GUTTER_SHADOW_LABEL, IDS_ROW_GUTTER_SHADOW, IDC_ROW_GUTTER_SHADOW,
         level(values.gutterShadow), shown.gutterShadow},
    };
}

// The list is kept by hand beside the code that fills the rows: a value text added there must be
// added here too, or the column is measured without it. Film and feeder sources join only on a
// device that has the unit, so they do not widen the column elsewhere. Resolutions and size names
// are not among these ids.
std::vector<int> CollectSettingTextIds(const CConfiguration& config)
{
    std::vector<int> ids{
        IDS_SOURCE_PLATEN,
        IDS_SOURCE_PHOTO,
        IDS_SOURCE_MAGAZINE,
        IDS_SOURCE_NEWSPAPER,
        IDS_SOURCE_DOCUMENT_COLOR,
        IDS_SOURCE_DOCUMENT_GREY,
        IDS_MODE_BLACK_AND_WHITE,
        IDS_MODE_GREY,
        IDS_MODE_GREY_16,
        IDS_MODE_COLOR,
        IDS_MODE_COLOR_48,
        IDS_VALUE_AUTOMATIC,
        IDS_VALUE_OFF,
        IDS_VALUE_ON,
        IDS_LEVEL_NONE,
        IDS_LEVEL_LOW,
        IDS_LEVEL_MEDIUM,
        IDS_LEVEL_HIGH,
        IDS_CATEGORY_AUTO,
        IDS_CATEGORY_PHOTO,
        IDS_CATEGORY_MAGAZINE,
        IDS_CATEGORY_DOCUMENT,
        IDS_CATEGORY_NEWSPAPER,
    };
    if (config.m_deviceInfo.HasFilmUnit())
        ids.insert(ids.end(),
                   {IDS_SOURCE_NEGATIVE, IDS_SOURCE_POSITIVE, IDS_SOURCE_COLOR_NEGATIVE,
                    IDS_SOURCE_COLOR_POSITIVE, IDS_SOURCE_MONO_NEGATIVE, IDS_SOURCE_MONO_POSITIVE});
    if (config.m_deviceInfo.HasFeeder())
        ids.insert(ids.end(), {IDS_SOURCE_FEEDER, IDS_SOURCE_FEEDER_ONE_SIDED, IDS_SOURCE_FEEDER_TWO_SIDED,
                               IDS_SOURCE_ONE_SIDED_COLOR, IDS_SOURCE_ONE_SIDED_GREY,
                               IDS_SOURCE_TWO_SIDED_COLOR, IDS_SOURCE_TWO_SIDED_GREY});
    return ids;
}

std::vector<int> CollectSizeTextIds()
{
    return {IDS_SIZE_FREE,         IDS_SIZE_FULL_AREA, IDS_SIZE_CARD,      IDS_SIZE_3X5,
            IDS_SIZE_POSTCARD,     IDS_SIZE_4X6,       IDS_SIZE_5X7,       IDS_SIZE_A5,
            IDS_SIZE_B5,           IDS_SIZE_LETTER,    IDS_SIZE_A4,        IDS_SIZE_LEGAL,
            IDS_SIZE_B4,           IDS_SIZE_A3,        IDS_SIZE_128X128,   IDS_SIZE_640X480,
            IDS_SIZE_800X600,      IDS_SIZE_1024X768,  IDS_SIZE_1280X1024, IDS_SIZE_1600X1200,
            IDS_SIZE_2048X1536,    IDS_SIZE_2272X1704, IDS_SIZE_2592X1944, IDS_HOLDER_35MM_STRIP,
            IDS_HOLDER_35MM_SLIDE, IDS_HOLDER_6X45,    IDS_HOLDER_6X6,     IDS_HOLDER_6X7,
            IDS_HOLDER_6X8,        IDS_HOLDER_6X9,     IDS_HOLDER_6X12,    IDS_HOLDER_4X5};
}

// Adds to the list and keeps what it already holds, so a window can gather its own hidden controls
// first. Label and value go together.
void AppendHiddenIds(std::span<const SettingRow> rows, std::vector<int>& hiddenIds)
{
    for (const SettingRow& row : rows)
    {
        if (!row.shown)
            hiddenIds.insert(hiddenIds.end(), {row.labelId, row.valueId});
    }
}

// Compares with the rows of the last call, whatever dialog that was for, so each dialog needs an
// object of its own. A changed shown flag also counts as a difference, but visibility is not
// applied here.
void SettingRowsView::Show(HWND dialog, const SettingRows& rows)
{
    if (rows == m_rows)
        return;
    for (const SettingRow& row : rows)
    {
        SetDlgItemTextById(dialog, row.labelId, row.labelTextId);
        // One changed row brings every row through this loop; the helper spares the values that
        // stayed the same.
        SetDlgItemTextIfChanged(dialog, row.valueId, row.value);
    }
    m_rows = rows;
}
