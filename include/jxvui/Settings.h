// The settings that JXVUI shares with the data-source module by address. GetStatAdder gives the STAT_BLOCK;
// GetConfigurationAdder gives the object around it, whose offsets are in SettingsLayout.h. Both stay valid
// until the library is unloaded. Nothing is locked: touch them from the callback or between exported calls.
//
// The records here hold no pointers, so they are the same in a 32-bit and a 64-bit process. Lengths are in
// 1/19200 inch. A size, a source or a built-in favourite is identified by the number of the text naming it.
#pragma once

#include "SettingValues.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int kConfigurationVersion = 201403;
constexpr int kMaxAreas = 30;

/// An array that also takes an enumeration as its index.
template <class Index, class Element, std::size_t Size>
struct IndexedArray : std::array<Element, Size>
{
    using std::array<Element, Size>::operator[];
    constexpr Element& operator[](Index index) { return (*this)[static_cast<std::size_t>(index)]; }
    constexpr const Element& operator[](Index index) const
    {
        return (*this)[static_cast<std::size_t>(index)];
    }
};

/// A crop frame. The corners are free, since a document may lie askew.
struct QUAD
{
    POINT m_topLeft;
    POINT m_topRight;
    POINT m_bottomRight;
    POINT m_bottomLeft;

    constexpr bool operator==(const QUAD& other) const
    {
        const auto same = [](POINT a, POINT b) { return a.x == b.x && a.y == b.y; };
        return same(m_topLeft, other.m_topLeft) && same(m_topRight, other.m_topRight) &&
               same(m_bottomRight, other.m_bottomRight) && same(m_bottomLeft, other.m_bottomLeft);
    }

    /// All zero stands for no frame.
    constexpr bool IsZero() const { return *this == QUAD{}; }
};

constexpr int kMaxCurvePoints = 16;
constexpr int kMaxToneLevel = 255;
constexpr int kNeutralToneLevel = 128;
constexpr int kNeutralMidtoneRatio = 500;
constexpr int kDefaultGamma = 2200;

struct CURVE_POINT
{
    std::uint16_t x;
    std::uint16_t y;

    bool operator==(const CURVE_POINT&) const = default;
};

using ChannelValues = std::array<std::uint16_t, kToneChannels>;
using CurvePoints = std::array<CURVE_POINT, kMaxCurvePoints>;

/// The tone adjustments of an area, for the master, red, green and blue channels. Levels run from 0 to 255.
struct TONE_SETTING
{
    std::uint8_t m_threshold;     ///< Between black and white, for one-bit images.
    ChannelValues m_shadow;       ///< At most highlight - 10.
    ChannelValues m_midtone;      ///< From shadow + 5 to highlight - 5.
    ChannelValues m_highlight;    ///< At least shadow + 10.
    ChannelValues m_midtoneRatio; ///< (midtone - shadow) * 1000 / (highlight - shadow + 1).
    ChannelValues m_greyPoint;
    ChannelValues m_brightness;      ///< 128 is neutral.
    ChannelValues m_contrast;        ///< 128 is neutral.
    ChannelValues m_colorBalance;    ///< 128 is neutral.
    ChannelValues m_gamma;           ///< In thousandths.
    ChannelValues m_curvePointCount; ///< From 2 to kMaxCurvePoints.
    std::array<CurvePoints, kToneChannels> m_curvePoints;
    std::array<CurvePreset, kToneChannels> m_curvePreset;

    bool operator==(const TONE_SETTING&) const = default;
};

constexpr int kNeutralColorPattern = 9;
constexpr int kColorPatternCount = 19;
constexpr int kNeutralPercent = 100;
constexpr int kMinPercent = 50;
constexpr int kMaxPercent = 200;
constexpr int kUnitLoadFactor = 4096;

using Histogram = std::array<std::array<std::uint32_t, 256>, kToneChannels>;

/// A crop frame with everything that decides how it is scanned and processed.
struct AREA_RECORD
{
    LengthUnit m_unit;
    BOOL m_checked;             ///< To be scanned, in thumbnail view.
    BOOL m_selected;            ///< Takes the changes that the user makes.
    BOOL m_changed;             ///< Its processed images are out of date.
    BOOL m_hasFrame;            ///< A crop frame was drawn or set.
    std::int32_t m_frameSerial; ///< Place in the drawing order; 0 is on top.
    Destination m_destination;
    std::int32_t m_outputSizeId;
    BOOL m_keepAspect;        ///< The frame keeps the shape of the chosen size.
    std::int32_t m_sizeWidth; ///< Of the chosen size.
    std::int32_t m_sizeHeight;
    std::int32_t m_outputWidth;
    std::int32_t m_outputHeight;
    std::int32_t m_resolution; ///< Of the output, in dpi.
    double m_scale;            ///< Output size over frame size.
    std::uint8_t m_orientation;
    std::uint8_t m_backSideTurn;
    std::uint8_t m_colorPatternStart; ///< The pattern on which the chooser opens.
    std::uint8_t m_colorPattern;
    std::uint16_t m_channels;       ///< 1 or 3.
    std::uint16_t m_bitsPerChannel; ///< 1, 8 or 16.
    QUAD m_quad;                    ///< All zero is the whole document.
    MediaType m_mediaType;
    std::uint8_t m_switchA;     ///< The slower, finer film scan; the same in every area.
    std::uint8_t m_percentAuto; ///< Film exposure is automatic.
    std::uint8_t m_percent;     ///< Film exposure.
    DocumentCategory m_documentCategory;
    std::uint8_t m_switchB;   ///< Removes what shows through from the back of the page.
    std::uint8_t m_switchC;   ///< Sharpens.
    std::uint8_t m_switchD;   ///< Smooths the dots of printed pictures.
    CorrectionLevel m_levelA; ///< Restores faded colours.
    CorrectionLevel m_gutterShadowLevel;
    CorrectionLevel m_levelB; ///< Removes dust and scratches; lengthens the scan.
    CorrectionLevel m_levelC; ///< Reduces grain.
    CorrectionLevel m_levelD; ///< Lifts subjects lit from behind.
    EnhanceMode m_modeE;
    TONE_SETTING m_tone;
    BOOL m_histogramANew; ///< Refreshed and not shown yet.
    BOOL m_histogramBNew;
    Histogram m_histogramA;
    Histogram m_histogramB;
    std::int32_t m_loadFactor; ///< The cost of processing, in 1/4096, as the data-source module rates it.

    /// 1 is black and white, 8 and 16 are grey, 24 and 48 colour.
    constexpr int BitsPerPixel() const { return m_channels * m_bitsPerChannel; }
    constexpr bool IsBlackAndWhite() const { return BitsPerPixel() == 1; }
    constexpr bool IsColor() const { return m_channels == 3; }
    constexpr bool IsSixteenBit() const { return m_bitsPerChannel == 16; }
    constexpr ImageKind GetImageKind() const { return IsColor() ? ImageKind::Color : ImageKind::Grey; }
    /// Width and height change places in the output.
    constexpr bool IsQuarterTurned() const { return (m_orientation & kOrientationQuarterTurn) != 0; }
};

/// All four coordinates of a window that has never been placed.
constexpr LONG kNeverPlaced = INT32_MIN;
/// A host limit that is not set.
constexpr std::int32_t kNoHostLimit = -1;
/// The value of STAT_BLOCK::m_hostScanQuestion that asks nothing.
constexpr std::uint16_t kNoScanQuestion = 0xFFFF;
constexpr int kScanRateSteps = 8;

using ToneDialogFlags = IndexedArray<ToneDialog, BOOL, kToneDialogCount>;
using ProfilePaths = IndexedArray<ProfileSlot, wchar_t[MAX_PATH], kProfileSlotCount>;

/// The settings of the whole session. Members named m_host..., and those marked "host", come from
/// ENABLE_PARAM.
struct STAT_BLOCK
{
    wchar_t m_settingsFolder[MAX_PATH]; ///< The status folder, which holds the settings files.
    wchar_t m_saveFolder[MAX_PATH];     ///< Where the data-source module keeps its working files.
    std::uint8_t m_scannerSetting;      ///< The device switch of the Scanner preferences: 0 on, 1 off.
    std::uint8_t m_silentOn;
    BOOL m_noUiShrinkFrames; ///< Without the main window, crop inside detected frames.
    BOOL m_scanSoundOn;
    wchar_t m_scanSoundPath[MAX_PATH];
    BOOL m_endSoundOn;
    wchar_t m_endSoundPath[MAX_PATH];
    BOOL m_hostTwoSided; ///< A page-by-page run in the feeder reads both sides.
    BOOL m_hostModeE;    ///< A page-by-page run uses the one-step enhancement.

    UiMode m_uiMode;
    std::int32_t m_paperSizeId;
    std::int32_t m_documentSizeId; ///< The film holder.
    std::uint16_t m_sourceFlags;
    ScanKind m_scanKind;
    std::uint8_t m_feederOptions;
    std::uint8_t m_useSizeFrame;       ///< Host: the size's rectangle replaces detected frames.
    std::uint8_t m_waitRingBuffer;     ///< Host: detection results follow the writing of the ring buffer.
    std::uint8_t m_continuousRun;      ///< Host: go on page after page.
    std::uint8_t m_refreshThumbImages; ///< The next fetch of images also fetches the thumbnails.
    FeedPolling m_hostFeedPolling;

    std::uint16_t m_monitorGamma; ///< In thousandths, from 100 to 10000.
    std::uint8_t m_colorOption;   ///< Show the preview in the default output profile.
    ProfilePaths m_profilePaths;

    BOOL m_previewDone; ///< A preview exists.
    BOOL m_imageError;  ///< The last image transfer failed or was cancelled.
    BOOL m_detectionValid;
    BOOL m_zoomed;          ///< The preview is a closer scan of the current area.
    BOOL m_applyToAllAreas; ///< Multi-crop mode: corrections go to every area.
    BOOL m_thumbnailView;   ///< Each area has a picture of its own.
    BOOL m_singleThumbnail; ///< Only the current thumbnail is shown, enlarged.
    std::int32_t m_zoomResolution;
    std::array<std::int32_t, kScanRateSteps> m_scanRates; ///< Measured speed, by resolution step.
    std::int32_t m_scanRateExtra;                         ///< Milliseconds that a long correction adds.

    BOOL m_scanResultWindow; ///< Compact mode shows its scans in the result window.
    AfterScanAction m_afterScanAction;
    std::uint8_t m_optionByte; ///< Sent with HOST_SEND_OPTION_BYTE.
    BOOL m_scanPageCheck;      ///< 16 bits per channel are offered.
    BOOL m_largeImageLimits;
    std::int32_t m_storedOptionA; ///< Only kept.
    PreviewAtStart m_previewPageRadio;
    FrameMargin m_frameMarginPlaten;
    FrameMargin m_frameMarginOther;
    FramesOnPreview m_previewPageOption;
    std::int32_t m_storedOptionB; ///< Only kept.
    IndexedArray<ImageKind, ColorMatchMode, 2> m_colorMatchMode;

    ToneDialogFlags m_toneDialogOpen;
    std::int32_t m_zoomLevel;
    ToolMode m_toolMode;
    std::int32_t m_selectedFavoriteId; ///< kFirstFavoriteId + position, or a built-in entry.
    std::int32_t m_selectedToneFavoriteId;
    std::uint8_t m_percentGlobal; ///< One film exposure for all areas: the next two members.
    std::uint8_t m_percentGlobalAuto;
    std::uint8_t m_percentGlobalValue;
    BOOL m_correctionPanelCollapsed;
    BOOL m_toneBcCollapsed;
    BOOL m_progressDetails;
    std::int32_t m_mainWindowWidth;
    WINDOWPLACEMENT m_mainWindowPlacement;
    RECT m_infoWindowRect;
    IndexedArray<ToneDialog, RECT, kToneDialogCount> m_toneDialogRects;
    RECT m_infoMinRect; ///< Its height is the least that the information window may have.

    std::uint8_t m_continuousRun2; ///< Host: as m_continuousRun.
    std::int32_t m_hostMaxHeight;  ///< In pixels, or kNoHostLimit.
    std::int32_t m_hostMaxWidth;
    HostLargeImages m_hostLargeImageLimits;
    std::uint8_t m_hostExtraFlag;     ///< Only kept.
    std::uint16_t m_hostScanQuestion; ///< Which warning precedes a 16-bit scan: 0, another, kNoScanQuestion.
    FeedKind m_feedKind;              ///< Host.
    std::uint8_t m_askTemplateAfterScan; ///< Host: show a notice after a completed scan.

    std::int32_t m_areaCount; ///< From 1 to kMaxAreas.
    std::int32_t m_currentArea;
    RECT m_zoomRect;
    IndexedArray<UseCounter, std::int32_t, kUseCounterCount> m_useCounters;
    OperationState m_operationState;
    std::uint8_t m_showProgressNoUi; ///< Host: show the progress window without the main window.
    BOOL m_modalLoop;        ///< Set by the data-source module: the main window runs its own message loop.
    std::int32_t m_maxAreas; ///< Host: the most images that one scan may transfer.
    IndexedArray<Notice, BOOL, kNoticeCount> m_dontShowAgain;

    constexpr bool IsPlaten() const { return (m_sourceFlags & kSourcePlaten) != 0; }
    constexpr bool IsFilm() const { return (m_sourceFlags & kSourceFilm) != 0; }
    constexpr bool IsFeeder() const { return (m_sourceFlags & kSourceFeeder) != 0; }
    constexpr bool IsOneSidedFeeder() const { return (m_sourceFlags & kSourceFeederOneSided) != 0; }
    constexpr bool IsTwoSided() const { return (m_sourceFlags & kSourceTwoSided) != 0; }
    constexpr bool IsBasicMode() const { return m_uiMode == UiMode::Basic; }
    constexpr bool IsAdvancedMode() const { return m_uiMode == UiMode::Advanced; }
    constexpr bool IsCompactMode() const { return m_uiMode == UiMode::Compact; }
    /// Thumbnail view with a preview to show in it.
    constexpr bool HasThumbnails() const { return m_thumbnailView && m_previewDone; }

    /// Adds one to a use counter, unless the host has stopped it.
    constexpr void CountUse(UseCounter counter)
    {
        if (m_useCounters[counter] != kCounterStopped && m_useCounters[counter] != INT32_MAX)
            ++m_useCounters[counter];
    }
};

// The user's own entries are numbered from these, by their position in their list.
constexpr int kFirstFavoriteId = 1000;
constexpr int kFirstPaperUserSizeId = 1000;
constexpr int kFirstPixelUserSizeId = 2000;
constexpr int kNameCapacity = 64;

/// A named set of tone adjustments.
struct FAVORITE_TONE
{
    std::int32_t m_id;
    TONE_SETTING m_tone;
    ToneDialogFlags m_toneDialogOpen;
    BOOL m_toneBcCollapsed;
    wchar_t m_name[kNameCapacity];
};

/// An output size that the user defined.
struct OUTPUT_SIZE
{
    std::int32_t m_id;
    std::int32_t m_width;
    std::int32_t m_height;
    LengthUnit m_unit; ///< In which it was typed.
    wchar_t m_name[kNameCapacity];
};

#include "SettingsLayout.h"
