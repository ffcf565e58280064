// The blocks in which the library describes a preview, a scanned image or the processing of one area to the
// data-source module. Lengths are in 1/19200 inch from the top-left corner of the source; every byte that
// the library does not set is 0. docs/glossary.md says what each correction means to the user.
#pragma once

#include <jxvui/SettingValues.h>

#include <windows.h>

#include <cstddef>
#include <cstdint>

// Four corners in the order in which they cross the callback, which is not the order of a QUAD.
struct DEVICE_FRAME
{
    POINT m_topLeft;
    POINT m_topRight;
    POINT m_bottomLeft;
    POINT m_bottomRight;
};
static_assert(sizeof(DEVICE_FRAME) == 32);

struct DEVICE_RECT
{
    std::int32_t m_x;
    std::int32_t m_y;
    std::int32_t m_width;
    std::int32_t m_height;
};

// An area's tone adjustments, each for the channels master, red, green and blue. Levels run from 0 to 255.
struct TONE_PARAM
{
    static constexpr int kChannels = 4;
    static constexpr int kMaxCurvePoints = 16;

    struct Point
    {
        std::uint16_t x;
        std::uint16_t y;
    };

    std::uint16_t m_shadow[kChannels];
    std::uint16_t m_midtone[kChannels];
    std::uint16_t m_highlight[kChannels];
    std::uint16_t m_midtoneRatio[kChannels]; // the midtone's place between shadow and highlight, in 1/1000
    std::uint16_t m_greyPoint[kChannels];    // the colour that is to become grey; 128 throughout is neutral
    std::uint16_t m_brightness[kChannels];   // 128 is neutral
    std::uint16_t m_contrast[kChannels];     // 128 is neutral
    std::uint16_t m_colorBalance[kChannels]; // 128 is neutral
    std::uint16_t m_gamma[kChannels];        // in 1/1000
    std::uint16_t m_curvePointCount[kChannels];
    Point m_curvePoints[kChannels][kMaxCurvePoints]; // in ascending x, each x once
};
static_assert(offsetof(TONE_PARAM, m_gamma) == 64);
static_assert(offsetof(TONE_PARAM, m_curvePointCount) == 72);
static_assert(offsetof(TONE_PARAM, m_curvePoints) == 80);
static_assert(sizeof(TONE_PARAM) == 336);

// An area's corrections. A switch is 0 or 1. In a session with the full window a correction that does not
// apply to the area arrives as 0.
struct IMAGE_OPTIONS
{
    MediaType m_mediaType;               // film type, or the kind of document on the platen
    std::uint8_t m_switchA;              // low-noise scan
    std::uint8_t m_percent;              // film exposure, 50 to 200
    DocumentCategory m_documentCategory; // what the automatic tone assumes
    std::uint8_t m_switchB;              // whiten paper
    std::uint8_t m_switchD;              // remove print pattern
    std::uint8_t m_switchC;              // sharpen
    CorrectionLevel m_levelA;            // restore colours
    CorrectionLevel m_gutterShadowLevel; // remove gutter shadow
    CorrectionLevel m_levelBSensor;      // remove dust: film, on a device with a dust sensor
    CorrectionLevel m_levelBFilm;        // remove dust: other film
    CorrectionLevel m_levelBReflective;  // remove dust: platen and feeder
    CorrectionLevel m_levelC;            // smooth grain
    CorrectionLevel m_levelD;            // lift shadows
    EnhanceMode m_modeE;                 // enhance; Photo is sent as Off
    std::uint8_t m_threshold;            // black and white: levels from this one up are white
    std::uint8_t m_percentGlobal;        // one exposure for all frames
};
static_assert(sizeof(IMAGE_OPTIONS) == 17);

// What to make of one area. Sent alone, it asks for the area's image from the preview that the module holds.
struct IMAGE_PARAM
{
    std::int32_t m_area; // -1 is the current area
    std::uint16_t m_channels;
    std::uint16_t m_bitsPerChannel;
    DEVICE_FRAME m_quad;
    std::uint8_t m_orientation; // applied to scanned images only; the library turns previews itself
    ColorMatchMode m_colorMatchMode;
    wchar_t m_inputProfile[MAX_PATH];
    wchar_t m_outputProfile[MAX_PATH];
    IMAGE_OPTIONS m_options;
    std::uint8_t m_refreshThumb; // the uncorrected picture of a detected frame is wanted
    std::uint8_t m_thumbnailView;
    std::uint16_t m_monitorGamma; // in 1/1000
    TONE_PARAM m_tone;
};
static_assert(offsetof(IMAGE_PARAM, m_channels) == 4);
static_assert(offsetof(IMAGE_PARAM, m_quad) == 8);
static_assert(offsetof(IMAGE_PARAM, m_orientation) == 40);
static_assert(offsetof(IMAGE_PARAM, m_colorMatchMode) == 42);
static_assert(offsetof(IMAGE_PARAM, m_inputProfile) == 44);
static_assert(offsetof(IMAGE_PARAM, m_outputProfile) == 564);
static_assert(offsetof(IMAGE_PARAM, m_options) == 1084);
static_assert(offsetof(IMAGE_PARAM, m_options.m_levelBSensor) == 1093);
static_assert(offsetof(IMAGE_PARAM, m_options.m_threshold) == 1099);
static_assert(offsetof(IMAGE_PARAM, m_refreshThumb) == 1101);
static_assert(offsetof(IMAGE_PARAM, m_thumbnailView) == 1102);
static_assert(offsetof(IMAGE_PARAM, m_monitorGamma) == 1104);
static_assert(offsetof(IMAGE_PARAM, m_tone) == 1106);
static_assert(offsetof(IMAGE_PARAM, m_tone.m_curvePoints) == 1186);
static_assert(sizeof(IMAGE_PARAM) == 1444);

enum class PreviewKind : std::uint8_t
{
    Detect = 0, // the frames are asked for afterwards; also what the block of a scan carries
    Zoomed = 1,
    Plain = 2,
};

enum class ScanDestination : std::uint8_t
{
    Print = 0,
    Screen = 1,
    TextRecognition = 2,
};

// One pass of the device, or one image of a scan.
struct SCAN_PARAM
{
    static constexpr std::uint8_t kNoWindowUiMode = 255;

    std::int32_t m_noUI; // 1 in a session without the full window
    std::uint16_t m_sourceFlags;
    std::uint8_t m_scannerSetting; // 0 calibrates before every scan
    std::uint8_t m_silentOn;
    std::int32_t m_scanResolution;   // dpi on the original
    std::int32_t m_outputResolution; // dpi to record in the image
    std::uint8_t m_feederOptions;
    PreviewKind m_previewKind;
    std::uint8_t m_resultWindow; // HOST_GET_RESULT_IMAGE follows each image
    ScanKind m_scanKind;
    std::uint8_t m_continuousRun;
    std::uint8_t m_useSizeFrame;
    std::uint8_t m_waitRingBuffer;
    FeedPolling m_hostFeedPolling;
    std::uint8_t m_continuousRun2;
    std::int32_t m_overSizeLimit; // 1 when an area of the scan is over the data-size limit
    std::int32_t m_dataMiB;
    std::uint8_t m_detectedSize; // the detected film holder, from 0
    std::uint8_t m_uiMode;
    ScanDestination m_destination;
    DEVICE_RECT m_docRect;     // what the device is to pass over
    std::int32_t m_pixelWidth; // of the image, before its orientation is applied
    std::int32_t m_pixelHeight;
    IMAGE_PARAM m_image;
};
static_assert(offsetof(SCAN_PARAM, m_sourceFlags) == 4);
static_assert(offsetof(SCAN_PARAM, m_scannerSetting) == 6);
static_assert(offsetof(SCAN_PARAM, m_scanResolution) == 8);
static_assert(offsetof(SCAN_PARAM, m_outputResolution) == 12);
static_assert(offsetof(SCAN_PARAM, m_feederOptions) == 16);
static_assert(offsetof(SCAN_PARAM, m_scanKind) == 19);
static_assert(offsetof(SCAN_PARAM, m_continuousRun2) == 24);
static_assert(offsetof(SCAN_PARAM, m_overSizeLimit) == 28);
static_assert(offsetof(SCAN_PARAM, m_dataMiB) == 32);
static_assert(offsetof(SCAN_PARAM, m_detectedSize) == 36);
static_assert(offsetof(SCAN_PARAM, m_destination) == 38);
static_assert(offsetof(SCAN_PARAM, m_docRect) == 40);
static_assert(offsetof(SCAN_PARAM, m_pixelWidth) == 56);
static_assert(offsetof(SCAN_PARAM, m_image) == 64);
static_assert(sizeof(SCAN_PARAM) == 1508);
