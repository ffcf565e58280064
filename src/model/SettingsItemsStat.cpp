/*
 * Ties each field of the settings block to its tag in the file and to the rule that its value must
 * pass. The same calls read and write, and the favourites are checked by running some of them over
 * a stream of their own, so a rule changed here also decides which favourites are kept. Some rules
 * look at more than the value: sources and sizes are judged by the present configuration, and the
 * zoom values by m_zoomed, which therefore has to be read before them.
 */
#include "model/SettingsItems.h"

#include "ids/Strings.h"
#include "model/Configuration.h"
#include "model/SettingsRules.h"

namespace
{
// 1048576, so that the width between two extreme edges is at most 2097152, far from overflowing an
// int.
constexpr int kMaxScreenCoordinate = 1 << 20;

// The never-placed mark is tested by itself, as a range that holds just that value, so it need not
// lie among the screen coordinates.
bool IsWindowRect(const RECT& rect)
{
    return IsRectWithin(rect, {kNeverPlaced, kNeverPlaced}) ||
           IsRectWithin(rect, {-kMaxScreenCoordinate, kMaxScreenCoordinate});
}

/// A source that the scanner lacks would have it scan what is not there, and a feeder that is not there never
/// runs out of paper. The same sources as the source lists offer.
bool IsOfferedSource(uint16_t flags)
{
    // The device information must be filled in before a file is read, or film and feeder sources
    // are judged by the wrong device.
    const DEVICE_INFO& device = Config().m_deviceInfo;
    switch (flags)
    {
    case kSourcePlaten:
        return true;
    case kSourceFilm:
        return device.HasFilmUnit();
    case kSourceFeederOneSided:
        // A two-sided feeder can also scan one side, so either kind will do.
        return device.HasOneSidedFeeder() || device.HasTwoSidedFeeder();
    case kSourceFeederTwoSided:
    case kSourceTwoSidedTurning:
    case kSourceTwoSidedOnePass:
        return device.HasTwoSidedFeeder();
    // The flags are compared as a whole, so a mix of two sources is refused as well.
    default:
        return false;
    }
}

// A positive id passes when the configuration gives it an area; the other tests admit ids that may
// have none, such as detection and the film holders.
bool IsSizeId(int id)
{
    // The device's own sizes are empty where it lacks that source, and are sizes all the same.
    const RECT rect = Config().GetSizeRect(id);
    return (id > 0 && !::IsRectEmpty(&rect)) || (id >= IDS_SIZE_FULL_AREA && id <= IDS_SIZE_DETECTION_AREA) ||
           id == IDS_HOLDER_DETECT || CConfiguration::HolderIndex(id).has_value();
}

// The length of the array sets how many tags are used, so an array that grows can run into the
// next tag in use. The scan rates start at 128 and must end before 144, which leaves room for 16.
void SerializeInts(DAT_STREAM& stream, uint32_t firstTag, std::span<int32_t> fields)
{
    for (int32_t& field : fields)
        stream.SerializeInt(firstTag++, field);
}
} // namespace

void SerializePreferences(DAT_STREAM& stream, STAT_BLOCK& stat)
{
    stream.SerializePath(1, stat.m_saveFolder);
    stream.SerializeByte(2, stat.m_scannerSetting);
    stream.SerializeByte(3, stat.m_silentOn);
    stream.SerializeInt(4, stat.m_noUiShrinkFrames);
    stream.SerializeInt(5, stat.m_scanSoundOn);
    stream.SerializePath(6, stat.m_scanSoundPath);
    stream.SerializeInt(7, stat.m_endSoundOn);
    stream.SerializePath(8, stat.m_endSoundPath);
    stream.SerializeByte(9, stat.m_optionByte);
    stream.SerializeInt(10, stat.m_hostTwoSided);
    stream.SerializeInt(11, stat.m_hostModeE);
    stream.SerializeShort(12, stat.m_monitorGamma, kGammaRule);
    stream.SerializeByte(13, stat.m_colorOption);
    // Fills in tags 14 to 19, between the neighbours 13 and 20.
    SerializeColorMatching(stream, stat);
    stream.SerializeByte(20, stat.m_feederOptions);
}

void SerializeColorMatching(DAT_STREAM& stream, STAT_BLOCK& stat)
{
    constexpr Within kMode{ColorMatchMode::Recommended, ColorMatchMode::None};
    // Tag 18 is taken by the colour mode, so there is room for four slots, 14 to 17.
    for (int slot = 0; slot < kProfileSlotCount; ++slot)
        stream.SerializePath(14 + slot, stat.m_profilePaths[slot]);
    stream.SerializeShort(18, stat.m_colorMatchMode[ImageKind::Color], kMode);
    stream.SerializeShort(19, stat.m_colorMatchMode[ImageKind::Grey], kMode);
}

void SerializeScanRates(DAT_STREAM& stream, STAT_BLOCK& stat)
{
    constexpr Within kMilliseconds{-(1 << 26), 1 << 26}; // Leaves room for adding several.
    SerializeInts(stream, 128, stat.m_scanRates);        // Whatever the device reported.
    // The limit is 67108864, so 31 such values still add up within an int.
    stream.SerializeInt(144, stat.m_scanRateExtra, kMilliseconds);
}

void SerializeWindowPreferences(DAT_STREAM& stream, STAT_BLOCK& stat)
{
    constexpr Within kMargin{FrameMargin::Enlarge, FrameMargin::Shrink};
    stream.SerializeByte(21, stat.m_afterScanAction,
                         Within{AfterScanAction::Close, AfterScanAction::AskPreferStay});
    stream.SerializeInt(22, stat.m_scanPageCheck);
    stream.SerializeInt(23, stat.m_largeImageLimits, Within{FALSE, TRUE});
    // Held to exactly 0 or 1, while the options beside it take whatever number is stored.
    stream.SerializeInt(24, stat.m_storedOptionA);
    stream.SerializeInt(25, stat.m_previewPageRadio, Within{PreviewAtStart::Automatic, PreviewAtStart::None});
    stream.SerializeInt(26, stat.m_previewPageOption, Within{FramesOnPreview::Clear, FramesOnPreview::Keep});
    stream.SerializeInt(27, stat.m_frameMarginPlaten, kMargin);
    stream.SerializeInt(28, stat.m_frameMarginOther, kMargin);
    stream.SerializeInt(29, stat.m_storedOptionB);
}

void SerializeScanState(DAT_STREAM& stream, STAT_BLOCK& stat)
{
    stream.SerializeInt(256, stat.m_uiMode, Within{UiMode::Basic, UiMode::Compact});
    stream.SerializeInt(257, stat.m_paperSizeId, IsSizeId);
    stream.SerializeInt(258, stat.m_documentSizeId, IsSizeId);
    stream.SerializeShort(259, stat.m_sourceFlags, IsOfferedSource);
    stream.SerializeByte(260, stat.m_scanKind, Within{ScanKind::Plain, ScanKind::DetectMultiBuffered});
    // Taken without a rule. For a favourite, SerializeFavoriteSettingList has already mended this
    // id when the check gets here.
    stream.SerializeInt(262, stat.m_selectedToneFavoriteId);
    stream.SerializeByte(263, stat.m_percentGlobal);
    stream.SerializeByte(264, stat.m_percentGlobalAuto);
    stream.SerializeByte(265, stat.m_percentGlobalValue, kPercentRule);

    stream.SerializeInt(512, stat.m_previewDone);
    stream.SerializeInt(513, stat.m_imageError);
    stream.SerializeInt(514, stat.m_detectionValid);
    stream.SerializeInt(515, stat.m_zoomed);
    stream.SerializeInt(516, stat.m_applyToAllAreas);
    stream.SerializeInt(517, stat.m_thumbnailView);
    stream.SerializeInt(518, stat.m_singleThumbnail);
    // The lower limit uses the m_zoomed that was handled four items earlier, so the order matters:
    // a resolution of 0 is accepted while not zoomed and refused while zoomed.
    stream.SerializeInt(519, stat.m_zoomResolution, Within{stat.m_zoomed ? 1 : 0, kMaxScanResolution});
}

void SerializeWindows(DAT_STREAM& stream, STAT_BLOCK& stat)
{
    stream.SerializeInt(768, stat.m_correctionPanelCollapsed);
    stream.SerializeInt(769, stat.m_toneBcCollapsed);
    stream.SerializeInt(770, stat.m_progressDetails);
    stream.SerializeInt(771, stat.m_scanResultWindow);
    SerializeInts(stream, 772, stat.m_toneDialogOpen);

    stream.SerializeInt(1024, stat.m_mainWindowWidth, Within{0, kMaxScreenCoordinate});
    // Only the rectangle of the restored window is judged; the other members pass as they are.
    stream.Serialize(1025, stat.m_mainWindowPlacement, [](const WINDOWPLACEMENT& placement) {
        return IsWindowRect(placement.rcNormalPosition);
    });
    stream.Serialize(1026, stat.m_infoWindowRect, IsWindowRect);
    // Tags 1027 to 1032 are free for this, so a seventh dialog would collide with 1033.
    for (int dialog = 0; dialog < kToneDialogCount; ++dialog)
        stream.Serialize(1027 + dialog, stat.m_toneDialogRects[dialog], IsWindowRect);
    stream.Serialize(1033, stat.m_infoMinRect, IsWindowRect);
    SerializeInts(stream, 1040, stat.m_dontShowAgain);
}

// Needs SerializeScanState to have run first, as the rule reads m_zoomed. While zoomed, a
// rectangle from 100 to 100 across is empty and refused; otherwise it passes, since no zoom
// depends on it.
void SerializeZoomRect(DAT_STREAM& stream, STAT_BLOCK& stat)
{
    stream.Serialize(1282, stat.m_zoomRect, [&](const RECT& rect) {
        return IsRectWithin(rect, kCoordinateRule) && !(stat.m_zoomed && ::IsRectEmpty(&rect));
    });
}
