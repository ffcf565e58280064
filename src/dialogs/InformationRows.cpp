/*
 * Turns a configuration into rows of label, value text and a flag for whether the row applies.
 * Each helper builds one group from the device, the current area or the session's STAT_BLOCK, and
 * DescribeSettings joins the groups in a fixed order and then works out which controls to hide.
 * Values are formatted even for rows that end up hidden, so every getter called here has to cope
 * with a configuration that its row does not apply to. CollectInformationTextIds stands apart: it
 * gathers candidate texts without building any row.
 */
#include "dialogs/InformationRows.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "ids/Controls.h"
#include "ids/Strings.h"
#include "model/AreaLength.h"
#include "model/Configuration.h"
#include "model/Geometry.h"

#include <algorithm>
#include <array>
#include <bit>

namespace
{
/// For no connection, and then for each bit of the connection kind: three cables, then CONNECTION_NETWORK.
constexpr std::array kConnectionTexts{IDS_CONNECTION_UNKNOWN,         IDS_CONNECTION_USB_FULL_SPEED,
                                      IDS_CONNECTION_USB_HIGH_SPEED,  IDS_CONNECTION_IEEE_1394,
                                      IDS_CONNECTION_WIRED_NETWORK,   IDS_CONNECTION_WIRELESS_NETWORK,
                                      IDS_CONNECTION_WIRELESS_DIRECT, IDS_CONNECTION_SHARED};

std::wstring GetConnectionText(std::uint8_t kind)
{
    // Zero has a bit width of 0 and a single bit n has n + 1, which is the index into the table. A
    // kind of 4, for example, has width 3 and gives IDS_CONNECTION_IEEE_1394.
    const std::size_t index = std::bit_width(kind);
    // The width tells only the highest bit, so 6 would pass for 4 if the number of set bits were
    // not checked as well. The bound rejects 128, whose width of 8 is one past the last entry.
    // Both cases give an empty value.
    const bool known = std::popcount(kind) <= 1 && index < kConnectionTexts.size();
    return known ? LoadResString(kConnectionTexts[index]) : std::wstring();
}

int GetColorMatchTextId(ColorMatchMode mode)
{
    switch (mode)
    {
    case ColorMatchMode::Profiles:
        return IDS_MATCH_PROFILES;
    case ColorMatchMode::None:
        return IDS_MATCH_NONE;
    // A mode other than the two above is described as recommended, so a new mode needs its own
    // case to be named correctly.
    default:
        return IDS_MATCH_RECOMMENDED;
    }
}

std::wstring GetSwitchText(std::uint8_t value, SettingText kind = SettingText::Switch)
{
    return LoadResString(GetSettingTextId(value, kind));
}

std::wstring FormatWithUnit(const CAreaSetting& area, double length, bool pixelSize = false)
{
    // The number and the unit name both follow the area's own unit, so they cannot disagree.
    return Format(L"%s %s", FormatLength(area.m_unit, pixelSize, kCurrentArea, length),
                  LoadUnitName(area.m_unit));
}

/// Film has no frame until one was detected.
bool HasFrame(const STAT_BLOCK& stat)
{
    return stat.IsFeeder() || stat.IsPlaten() || stat.m_detectionValid;
}

SettingRows DescribeDevice(const DEVICE_INFO& device)
{
    return {
        {IDC_ROW_DRIVER_VERSION_LABEL, IDS_ROW_DRIVER_VERSION, IDC_ROW_DRIVER_VERSION,
         device.m_registryStrings[DriverValue::Version]},
        {IDC_ROW_FIRMWARE_LABEL, IDS_ROW_FIRMWARE, IDC_ROW_FIRMWARE, std::wstring(device.m_param2Text)},
        {IDC_ROW_CONNECTION_LABEL, IDS_ROW_CONNECTION, IDC_ROW_CONNECTION,
         GetConnectionText(device.m_connectionKind)},
    };
}

SettingRows DescribeOriginal(const CConfiguration& config)
{
    const STAT_BLOCK& stat = config.m_stat;
    const CAreaSetting& area = config.GetArea();
    const QUAD frame = config.GetAreaQuad();
    const bool thumbnails = stat.m_thumbnailView;
    // The frame's own measures are listed only for a free size, and only once there is a frame to
    // measure.
    const bool freeFrame = HasFrame(stat) && area.IsFreeSize();
    return {
        {IDC_ROW_PAPER_SIZE_LABEL, IDS_ROW_PAPER_SIZE, IDC_ROW_PAPER_SIZE, LoadResString(stat.m_paperSizeId),
         !stat.IsFilm()},
        {IDC_ROW_HOLDER_LABEL, thumbnails ? IDS_ROW_DETECTED_HOLDER : IDS_ROW_HOLDER, IDC_ROW_HOLDER,
         LoadResString(thumbnails ? config.m_detectedSizeId : stat.m_documentSizeId),
         stat.IsFilm() && !thumbnails},
        {IDC_ROW_FRAME_WIDTH_LABEL, IDS_ROW_FRAME_WIDTH, IDC_ROW_FRAME_WIDTH,
         FormatWithUnit(area, QuadWidth(frame)), freeFrame},
        {IDC_ROW_FRAME_HEIGHT_LABEL, IDS_ROW_FRAME_HEIGHT, IDC_ROW_FRAME_HEIGHT,
         FormatWithUnit(area, QuadHeight(frame)), freeFrame},
    };
}

SettingRows DescribeOutput(const CConfiguration& config)
{
    const CAreaSetting& area = config.GetArea();
    const bool hasFrame = HasFrame(config.m_stat);
    // A quarter turn swaps the sides: for a turned area the width row (vertical false) asks for
    // the vertical length, and the height row for the horizontal one. Unturned areas pass the flag
    // through unchanged. The last argument tells the formatting whether the output size is given
    // in pixels.
    const auto length = [&](bool vertical) {
        return FormatWithUnit(area, config.GetOutputLength(vertical != area.IsQuarterTurned(), kCurrentArea),
                              config.GetSizeUnit(area.m_outputSizeId) == UNIT_PIXEL);
    };
    // The size name is listed in any case, while the other rows need a frame. The scale also needs
    // a free size, and the data size is left out while m_applyToAllAreas is set.
    return {
        {IDC_ROW_OUTPUT_SIZE_LABEL, IDS_ROW_OUTPUT_SIZE, IDC_ROW_OUTPUT_SIZE,
         config.GetSizeName(area.m_outputSizeId)},
        {IDC_ROW_OUTPUT_WIDTH_LABEL, IDS_ROW_OUTPUT_WIDTH, IDC_ROW_OUTPUT_WIDTH, length(false), hasFrame},
        {IDC_ROW_OUTPUT_HEIGHT_LABEL, IDS_ROW_OUTPUT_HEIGHT, IDC_ROW_OUTPUT_HEIGHT, length(true), hasFrame},
        {IDC_ROW_SCALE_LABEL, IDS_ROW_SCALE, IDC_ROW_SCALE, FormatRatioAsPercent(area.m_scale),
         hasFrame && area.IsFreeSize()},
        {IDC_ROW_DATA_SIZE_LABEL, IDS_ROW_DATA_SIZE, IDC_ROW_DATA_SIZE,
         FormatByteSize(config.GetAreaDataSize()), hasFrame && !config.m_stat.m_applyToAllAreas},
    };
}

SettingRows DescribeExposure(const CConfiguration& config)
{
    const STAT_BLOCK& stat = config.m_stat;
    const CAreaSetting& area = config.GetArea();
    const bool film = stat.IsFilm();
    // Every row here requires film, so for other originals the whole group is hidden, and
    // DescribeSettings then hides its line too. The first row names the manual mode while the
    // field holds the automatic one, hence the inverted text; the percentage shows for a field
    // value other than 1. The two rows for all frames read the same m_percentGlobal, and the
    // thumbnail view decides which of them appears, never both.
    return {
        {IDC_ROW_MANUAL_EXPOSURE_LABEL, IDS_ROW_MANUAL_EXPOSURE, IDC_ROW_MANUAL_EXPOSURE,
         GetSwitchText(area.m_percentAuto, SettingText::InvertedSwitch), film},
        {IDC_ROW_EXPOSURE_LABEL, IDS_ROW_EXPOSURE, IDC_ROW_EXPOSURE, FormatPercent(area.m_percent),
         film && area.m_percentAuto != 1},
        {IDC_ROW_EXPOSURE_ALL_FILM_FRAMES_LABEL, IDS_ROW_EXPOSURE_ALL_FILM_FRAMES,
         IDC_ROW_EXPOSURE_ALL_FILM_FRAMES, GetSwitchText(stat.m_percentGlobal), film && stat.m_thumbnailView},
        {IDC_ROW_EXPOSURE_ALL_CROP_FRAMES_LABEL, IDS_ROW_EXPOSURE_ALL_CROP_FRAMES,
         IDC_ROW_EXPOSURE_ALL_CROP_FRAMES, GetSwitchText(stat.m_percentGlobal),
         film && !stat.m_thumbnailView},
        {IDC_ROW_FINE_FILM_SCAN_LABEL, IDS_ROW_FINE_FILM_SCAN, IDC_ROW_FINE_FILM_SCAN,
         GetSwitchText(area.m_switchA), film && config.m_deviceInfo.HasFineFilmScan()},
    };
}

SettingRows DescribeOptions(const CConfiguration& config)
{
    const STAT_BLOCK& stat = config.m_stat;
    // Film without a preview gets a dash in place of a number. Otherwise a feeder counts as one
    // frame, whatever m_areaCount holds, and other originals show m_areaCount.
    const std::wstring frameCount =
        stat.IsFilm() && !stat.m_previewDone ? L"-" : Format(L"%d", stat.IsFeeder() ? 1 : stat.m_areaCount);
    // The calibration text is inverted against the stored value, and its row needs a device with
    // that setting. Colour matching reports the mode in effect, as the configuration works it out.
    return {
        {IDC_ROW_CALIBRATE_EVERY_SCAN_LABEL, IDS_ROW_CALIBRATE_EVERY_SCAN, IDC_ROW_CALIBRATE_EVERY_SCAN,
         GetSwitchText(stat.m_scannerSetting, SettingText::InvertedSwitch),
         config.m_deviceInfo.HasScannerSetting()},
        {IDC_ROW_COLOR_MATCHING_LABEL, IDS_ROW_COLOR_MATCHING, IDC_ROW_COLOR_MATCHING,
         LoadResString(GetColorMatchTextId(config.GetEffectiveColorMatchMode()))},
        {IDC_ROW_FRAME_COUNT_LABEL, IDS_ROW_FRAME_COUNT, IDC_ROW_FRAME_COUNT, frameCount,
         !stat.m_thumbnailView},
    };
}
} // namespace

Information DescribeSettings(const CConfiguration& config)
{
    // One context serves both calls, so the corrections offered and the states reported for them
    // rest on the same conditions.
    const CorrectionContext context = config.GetCorrectionContext();
    const SettingRows corrections =
        DescribeCorrections(OfferedCorrections(context), ReportCorrections(context, config.GetArea()));
    // This group and the corrections are kept in variables because they are examined again after
    // the merge, when the joined rows no longer show where a group begins.
    const SettingRows exposure = DescribeExposure(config);

    Information information;
    // The order of this list is the order of the rows. An initializer list holds constant copies,
    // so the rows are copied out of it and the two named groups stay intact for the tests below.
    for (const SettingRows& group :
         {DescribeDevice(config.m_deviceInfo),
          DescribeScanMode(config, kCurrentArea, ScanModeRow::Resolution), DescribeOriginal(config),
          DescribeOutput(config), corrections, exposure, DescribeOptions(config)})
        information.rows.insert(information.rows.end(), group.begin(), group.end());

    // This reads the joined rows, so it has to come after the loop.
    AppendHiddenIds(information.rows, information.hiddenIds);
    // The test also holds for a group without rows, so the line disappears both when no correction
    // is offered and when none is shown.
    if (std::ranges::none_of(corrections, &SettingRow::shown))
        information.hiddenIds.push_back(IDC_INFORMATION_CORRECTIONS_LINE);
    if (std::ranges::none_of(exposure, &SettingRow::shown))
        information.hiddenIds.push_back(IDC_INFORMATION_EXPOSURE_LINE);
    return information;
}

std::vector<int> CollectInformationTextIds(const CConfiguration& config)
{
    // A text that one of the functions above can newly pick as a value has to be added here as
    // well, or the column may turn out too narrow for it.
    std::vector<int> ids = CollectSettingTextIds(config);
    ids.insert(ids.end(), kConnectionTexts.begin(), kConnectionTexts.end());
    ids.insert(ids.end(), {IDS_MATCH_RECOMMENDED, IDS_MATCH_PROFILES, IDS_MATCH_NONE});
    const std::vector<int> sizes = CollectSizeTextIds();
    ids.insert(ids.end(), sizes.begin(), sizes.end());
    return ids;
}
