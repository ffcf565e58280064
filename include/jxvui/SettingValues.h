// The enumerated values, flags and indices of the settings that JXVUI shares with the data-source module.
// Each enumeration has the width in which it is stored. The numbers are fixed: settings files hold them.
#pragma once

#include <cstdint>

/// Every length is a whole number of these parts of an inch.
constexpr int kUnitsPerInch = 19200;

/// How lengths are shown and typed.
enum LengthUnit : std::int32_t
{
    UNIT_INCH = 0,
    UNIT_MM = 1,
    UNIT_PIXEL = 2,
};

// The bits of a source word (STAT_BLOCK::m_sourceFlags).
constexpr std::uint16_t kSourcePlaten = 0x01;
constexpr std::uint16_t kSourceFeederOneSided = 0x02;
constexpr std::uint16_t kSourceFeederTwoSided = 0x04;
constexpr std::uint16_t kSourceFilm = 0x08;
constexpr std::uint16_t kSourceTwoSidedTurning = 0x20; ///< Turns the sheet over for its back.
constexpr std::uint16_t kSourceTwoSidedOnePass = 0x40; ///< Reads both sides at once.
constexpr std::uint16_t kSourceFeeder = kSourceFeederOneSided | kSourceFeederTwoSided;
constexpr std::uint16_t kSourceTwoSided =
    kSourceFeederTwoSided | kSourceTwoSidedTurning | kSourceTwoSidedOnePass;

// The bits of STAT_BLOCK::m_feederOptions.
constexpr std::uint8_t kFeederOptionA = 0x02; ///< The first feeder choice of the Scan preferences.
constexpr std::uint8_t kFeederOptionB = 0x04; ///< The second.
constexpr std::uint8_t kFeederDetectSize = 0x08;
constexpr std::uint8_t kFeederDetectEachPage = 0x10; ///< Added to kFeederDetectSize in a page-by-page run.

enum class UiMode : std::int32_t
{
    Basic = 0,
    Advanced = 1,
    Compact = 2,  ///< Page by page, without a preview.
    NoWindow = 3, ///< The host asked for a scan without the main window.
};

/// The road that a scan takes.
enum class ScanKind : std::uint8_t
{
    Plain = 0,                ///< One pass for each area or page.
    AutoCrop = 1,             ///< The same, on the one frame that was detected.
    SingleDocument = 2,       ///< One pass; the one detected document is then straightened and transferred.
    MultiDocument = 3,        ///< One pass; each area is then cut out and transferred.
    DetectSingle = 4,         ///< One pass without a preview; the document found in it is transferred.
    DetectMulti = 5,          ///< The same, for every document found.
    FeederDetect = 6,         ///< A detection pass in the feeder, then FeederDetected.
    WholeFilm = 7,            ///< One image for each pass; the device chooses the frame.
    MultiDocumentByArea = 8,  ///< MultiDocument at a high resolution: a pass for each area.
    FilmFrames = 9,           ///< As WholeFilm, in a page-by-page run.
    FeederDetected = 10,      ///< Plain, after the detection pass; sent to the device as Plain.
    DetectUpright = 11,       ///< As DetectSingle, without straightening.
    DetectMultiBuffered = 12, ///< As DetectMulti; the frames are known only once the ring buffer is written.
};

/// How the user tells the device that the next page is in place. The device reports the same number.
enum class FeedKind : std::uint16_t
{
    None = 0,
    Standard = 3,
    Button1 = 4,
    Button2 = 5,
    Button3 = 6,
    Button4 = 7,
    Panel1 = 8,
    Panel2 = 9,
    Panel3 = 10,
    Sensor = 11,
};

/// Who watches for the next page and for paper trouble.
enum class FeedPolling : std::uint8_t
{
    Off = 0,
    Device = 1, ///< The run was started at the device: it is polled, and the user is not asked.
    User = 2,
};

enum class AfterScanAction : std::uint8_t
{
    Close = 0,
    Stay = 1,
    AskPreferClose = 2,
    AskPreferStay = 3,
};

/// What the window shows when it opens. Each value is also the identifier of its radio button.
enum class PreviewAtStart : std::int32_t
{
    Automatic = 2810, ///< Take a new preview.
    Keep = 2811,      ///< Show the last session's preview and areas.
    None = 2812,
};

/// What becomes of the crop frames when the platen is previewed in whole-image view.
enum class FramesOnPreview : std::int32_t
{
    Clear = 0,
    Detect = 1,
    Keep = 2,
};

/// How a detected frame is adjusted in thumbnail view.
enum class FrameMargin : std::int32_t
{
    Enlarge = 0,
    Keep = 1,
    Shrink = 2,
};

enum class ColorMatchMode : std::uint16_t
{
    Recommended = 0, ///< The driver's own corrections.
    Profiles = 1,    ///< Matching by colour profiles; no tone adjustments.
    None = 2,
    Unchanged = 3, ///< Only from the host: keep the stored mode.
};

/// The host's say in STAT_BLOCK::m_largeImageLimits.
enum class HostLargeImages : std::uint8_t
{
    UserChoice = 0,
    Off = 1,
    On = 2,
};

enum class ToolMode : std::uint8_t
{
    Crop = 0,
    Hand = 1,
    Zoom = 2,
};

/// STAT_BLOCK::m_zoomLevel runs from 0, the fitted size, to this.
constexpr int kMaxZoomLevel = 4;

/// What keeps the preview busy.
enum class OperationState : std::int32_t
{
    Idle = 0,
    FetchingImages = 1, ///< Processed images, on the user-interface thread.
    Previewing = 2,
    FetchingWithProgress = 3,
};

/// What the scan is for.
enum class Destination : std::int32_t
{
    Print = 2293,
    Display = 2294, ///< Sizes are in pixels.
    TextRecognition = 2296,
};

/// What is being scanned. The same numbers mean one thing for film and another for paper.
enum class MediaType : std::uint8_t
{
    ColorNegative = 0,
    ColorPositive = 1,
    MonoNegative = 2,
    MonoPositive = 3,
    AutoFilm = 4,

    Unspecified = 0,
    Photo = 1,
    Document = 2, ///< Also everything in the feeder.
    Magazine = 3,
    Newspaper = 4,
};

constexpr bool IsNegative(MediaType film)
{
    return film == MediaType::ColorNegative || film == MediaType::MonoNegative;
}

constexpr bool IsPositive(MediaType film)
{
    return film == MediaType::ColorPositive || film == MediaType::MonoPositive;
}

constexpr bool IsMonochrome(MediaType film)
{
    return film == MediaType::MonoNegative || film == MediaType::MonoPositive;
}

/// The kind of original that the automatic tone is tuned for.
enum class DocumentCategory : std::uint8_t
{
    None = 0,
    Auto = 1,
    Photo = 2,
    Magazine = 3,
    Document = 4,
    Newspaper = 5,
};

enum class CorrectionLevel : std::uint8_t
{
    None = 0,
    Low = 1,
    Medium = 2,
    High = 3,
};

/// The one-step enhancement, which stands in for the single corrections.
enum class EnhanceMode : std::uint8_t
{
    Off = 0,
    Photo = 1,
    Document = 2, ///< Works between 150 and 600 dpi only.
    Auto = 3,     ///< In a page-by-page run on the platen: by what each page turns out to be.
};

// An orientation is a code from 0 to 7: one of the eight ways to turn and mirror an image.
constexpr std::uint8_t kOrientationUpright = 0;
constexpr std::uint8_t kOrientationQuarterTurn = 4; ///< Also the bit of every code that swaps the sides.

// The values of AREA_RECORD::m_backSideTurn.
constexpr std::uint8_t kBackSideUpright = 0;
constexpr std::uint8_t kBackSideTurned = 3;

/// Each value is also the identifier of the curve's name.
enum class CurvePreset : std::int32_t
{
    Straight = 1115,
    Custom = 1125,
    Lighten = 2106,
    Darken = 2107,
    HighContrast = 2108,
    Inverted = 2109,
};

// The channels of the tone block and of the histograms.
constexpr int kMasterChannel = 0;
constexpr int kRedChannel = 1;
constexpr int kGreenChannel = 2;
constexpr int kBlueChannel = 3;
constexpr int kToneChannels = 4;

/// Index of STAT_BLOCK::m_toneDialogOpen and m_toneDialogRects.
enum class ToneDialog
{
    BrightnessContrast = 0,
    ColorBalance = 1,
    Curve = 2,
    FinalReview = 3,
    Levels = 4,
    Threshold = 5,
};
constexpr int kToneDialogCount = 6;

/// Index of STAT_BLOCK::m_profilePaths.
enum class ProfileSlot
{
    Reflective = 0,
    NegativeFilm = 1,
    PositiveFilm = 2,
    Output = 3,
};
constexpr int kProfileSlotCount = 4;

/// Index of STAT_BLOCK::m_colorMatchMode.
enum class ImageKind
{
    Color = 0,
    Grey = 1,
};

/// Index of STAT_BLOCK::m_useCounters.
enum class UseCounter
{
    BasicHelp = 0,
    AdvancedHelp = 1,
    CompactHelp = 2,
    Manual = 3,
    BasicScans = 4,
    AdvancedScans = 5,
    CompactScans = 6,
};
constexpr int kUseCounterCount = 7;
constexpr int kCounterStopped = -1;

/// Index of STAT_BLOCK::m_dontShowAgain.
enum class Notice
{
    GutterShadow = 0,
    FilmPreviewAgain = 1,
    LargeScan = 2,
    LargeScanNoWindow = 3,
    SixteenBit = 4,
    SixteenBitReduced = 5,
    FavoriteFromThumbnails = 6,
    ToneFavoriteFromFrames = 7,
    ToneFavoriteFromThumbnails = 8,
    FavoriteFromFrames = 9,
    ModeChange = 10,
    ModeChangeDiscardsPreview = 11,
    MultiPage = 12,
    Manual = 13,
    AfterScanHint = 14,
};
constexpr int kNoticeCount = 16;
