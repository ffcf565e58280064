// Where the shared settings lie in memory. Settings.h includes this file, so a compiler that would lay a
// record out differently stops here.
#pragma once

#include "Settings.h"

#include <cstddef>

/// Byte offsets from the address that GetConfigurationAdder returns, in a 32-bit process. A list is 16
/// bytes: the address of its first record, the address past its last, and two words of JXVUI's own.
namespace ConfigurationOffset
{
// The offsets in this namespace are written-out numbers, not sums of record sizes, so when a
// record grows, those after it must be worked out again by hand. The number of records in a list
// is the distance between its first two addresses divided by the record size: 432 bytes are three
// OUTPUT_SIZE of 144.
constexpr std::size_t kPaperOutputSizes = 0x0000;       ///< List of OUTPUT_SIZE.
constexpr std::size_t kPixelOutputSizes = 0x0010;       ///< List of OUTPUT_SIZE.
constexpr std::size_t kToneFavorites = 0x0020;          ///< Two lists of FAVORITE_TONE.
constexpr std::size_t kSettingFavorites = 0x0040;       ///< Four lists of favourite settings.
constexpr std::size_t kDeviceInfo = 0x0080;             ///< What JXVUI read from the device.
// The block's 4708 bytes (0x1264) end exactly where the next member starts: 0x0C18 + 0x1264 =
// 0x1E7C. A change of sizeof(STAT_BLOCK) therefore moves everything behind it.
constexpr std::size_t kStat = 0x0C18;                   ///< STAT_BLOCK.
constexpr std::size_t kPreviewImage = 0x1E7C;           ///< The image record of the preview.
constexpr std::size_t kSavedAreaOrientation = 0x1ED0;   ///< Bytes: orientation, back-side turn.
// Five single bytes, 0x1ED2 to 0x1ED6, so the end hour is at 0x1ED5. Bytes need no alignment,
// which is why the next pair can start at an odd offset.
constexpr std::size_t kSilentMode = 0x1ED2;             ///< Bytes: mode, start h and min, end h and min.
constexpr std::size_t kAutoPowerOff = 0x1ED7;           ///< Bytes: power-off choice, power-on switch.
// The bytes before it end at 0x1ED8. A QUAD is made of four-byte LONGs, so three bytes of padding
// bring it to a multiple of four.
constexpr std::size_t kDetectedQuad = 0x1EDC;           ///< QUAD.
constexpr std::size_t kDetectedQuads = 0x1EFC;          ///< List of QUAD.
constexpr std::size_t kDetectedSizeId = 0x1F0C;         ///< int32.
constexpr std::size_t kDetectedMediaType = 0x1F10;      ///< int32.
constexpr std::size_t kDetectedFilmQuads = 0x1F14;      ///< List of QUAD.
// Area i lies at kAreas + i * kAreaStride; area 2 is at 0x1F28 + 17872 = 0x64F8. Stepping an
// AREA_RECORD pointer by one would land in the image records instead. The list before it ends at
// 0x1F24, and four bytes are skipped because the double in the record needs a multiple of eight.
constexpr std::size_t kAreas = 0x1F28;                  ///< kMaxAreas areas, kAreaStride apart.
// Follows from kMaxAreas: 30 * 8936 = 268080 (0x41730), and 0x1F28 + 0x41730 = 0x43658. Raising
// kMaxAreas moves this offset and those below it.
constexpr std::size_t kGroupDefaults = 0x43658;         ///< Four more areas.
constexpr std::size_t kThumbnailViewBySource = 0x4C1F8; ///< int32[3].
constexpr std::size_t kSizeIdBySource = 0x4C204;        ///< int32[3].
constexpr std::size_t kPreviewBitmap = 0x4C210;         ///< JXVUI's own.
constexpr std::size_t kConfigVersion = 0x4C218;         ///< int32, kConfigurationVersion.

/// An area is an AREA_RECORD followed by three image records.
constexpr std::size_t kAreaStride = 8936;
} // namespace ConfigurationOffset

static_assert(sizeof(QUAD) == 32);

// One byte, one of padding, ten channel arrays of 8, 256 bytes of curve points, two of padding and
// 16 of presets. The size check alone would miss two members of equal width changing places; the
// offset checks catch that. Neither notices a new type of the same width or a renumbered
// enumeration.
static_assert(sizeof(TONE_SETTING) == 356);
static_assert(offsetof(TONE_SETTING, m_threshold) == 0);
static_assert(offsetof(TONE_SETTING, m_shadow) == 2);
static_assert(offsetof(TONE_SETTING, m_midtone) == 10);
static_assert(offsetof(TONE_SETTING, m_highlight) == 18);
static_assert(offsetof(TONE_SETTING, m_midtoneRatio) == 26);
static_assert(offsetof(TONE_SETTING, m_greyPoint) == 34);
static_assert(offsetof(TONE_SETTING, m_brightness) == 42);
static_assert(offsetof(TONE_SETTING, m_contrast) == 50);
static_assert(offsetof(TONE_SETTING, m_colorBalance) == 58);
static_assert(offsetof(TONE_SETTING, m_gamma) == 66);
static_assert(offsetof(TONE_SETTING, m_curvePointCount) == 74);
// Room for all 16 points is reserved whatever m_curvePointCount says. Point p of channel c is at
// 82 + 64c + 4p, so point 1 of green is at 82 + 128 + 4 = 214.
static_assert(offsetof(TONE_SETTING, m_curvePoints) == 82);
static_assert(offsetof(TONE_SETTING, m_curvePreset) == 340);

// The alignment is tested separately because a compiler that aligns double to four bytes inside
// records would still give this size and these offsets. Only the padding around the record, and
// with it kAreaStride, would differ.
static_assert(sizeof(AREA_RECORD) == 8680 && alignof(AREA_RECORD) == 8);
static_assert(offsetof(AREA_RECORD, m_unit) == 0);
static_assert(offsetof(AREA_RECORD, m_checked) == 4);
static_assert(offsetof(AREA_RECORD, m_selected) == 8);
static_assert(offsetof(AREA_RECORD, m_changed) == 12);
static_assert(offsetof(AREA_RECORD, m_hasFrame) == 16);
static_assert(offsetof(AREA_RECORD, m_frameSerial) == 20);
static_assert(offsetof(AREA_RECORD, m_destination) == 24);
static_assert(offsetof(AREA_RECORD, m_outputSizeId) == 28);
static_assert(offsetof(AREA_RECORD, m_keepAspect) == 32);
static_assert(offsetof(AREA_RECORD, m_sizeWidth) == 36);
static_assert(offsetof(AREA_RECORD, m_sizeHeight) == 40);
static_assert(offsetof(AREA_RECORD, m_outputWidth) == 44);
static_assert(offsetof(AREA_RECORD, m_outputHeight) == 48);
static_assert(offsetof(AREA_RECORD, m_resolution) == 52);
// Fourteen four-byte members fill bytes 0 to 55, so the double needs no padding. One more such
// member ahead of it would move it by eight bytes, not four.
static_assert(offsetof(AREA_RECORD, m_scale) == 56);
static_assert(offsetof(AREA_RECORD, m_orientation) == 64);
static_assert(offsetof(AREA_RECORD, m_backSideTurn) == 65);
static_assert(offsetof(AREA_RECORD, m_colorPatternStart) == 66);
static_assert(offsetof(AREA_RECORD, m_colorPattern) == 67);
static_assert(offsetof(AREA_RECORD, m_channels) == 68);
static_assert(offsetof(AREA_RECORD, m_bitsPerChannel) == 70);
static_assert(offsetof(AREA_RECORD, m_quad) == 72);
// From here to m_modeE at 117 lie fourteen one-byte members. Their enumerations must keep
// std::uint8_t as the underlying type, or the members behind them shift.
static_assert(offsetof(AREA_RECORD, m_mediaType) == 104);
static_assert(offsetof(AREA_RECORD, m_switchA) == 105);
static_assert(offsetof(AREA_RECORD, m_percentAuto) == 106);
static_assert(offsetof(AREA_RECORD, m_percent) == 107);
static_assert(offsetof(AREA_RECORD, m_documentCategory) == 108);
static_assert(offsetof(AREA_RECORD, m_switchB) == 109);
static_assert(offsetof(AREA_RECORD, m_switchC) == 110);
static_assert(offsetof(AREA_RECORD, m_switchD) == 111);
static_assert(offsetof(AREA_RECORD, m_levelA) == 112);
static_assert(offsetof(AREA_RECORD, m_gutterShadowLevel) == 113);
static_assert(offsetof(AREA_RECORD, m_levelB) == 114);
static_assert(offsetof(AREA_RECORD, m_levelC) == 115);
static_assert(offsetof(AREA_RECORD, m_levelD) == 116);
static_assert(offsetof(AREA_RECORD, m_modeE) == 117);
static_assert(offsetof(AREA_RECORD, m_tone) == 120);
static_assert(offsetof(AREA_RECORD, m_histogramANew) == 476);
static_assert(offsetof(AREA_RECORD, m_histogramBNew) == 480);
// The count for level v of channel c is at 484 + 1024c + 4v. Blue at level 255 is at 4576, the
// last entry before m_histogramB.
static_assert(offsetof(AREA_RECORD, m_histogramA) == 484);
static_assert(offsetof(AREA_RECORD, m_histogramB) == 4580);
static_assert(offsetof(AREA_RECORD, m_loadFactor) == 8676);

static_assert(sizeof(STAT_BLOCK) == 4708);
static_assert(offsetof(STAT_BLOCK, m_settingsFolder) == 0x000);
// MAX_PATH is 260, and 260 characters of two bytes make 0x208. A compiler with a four-byte wchar_t
// fails here.
static_assert(offsetof(STAT_BLOCK, m_saveFolder) == 0x208);
static_assert(offsetof(STAT_BLOCK, m_scannerSetting) == 0x410);
static_assert(offsetof(STAT_BLOCK, m_silentOn) == 0x411);
static_assert(offsetof(STAT_BLOCK, m_noUiShrinkFrames) == 0x414);
static_assert(offsetof(STAT_BLOCK, m_scanSoundOn) == 0x418);
static_assert(offsetof(STAT_BLOCK, m_scanSoundPath) == 0x41C);
static_assert(offsetof(STAT_BLOCK, m_endSoundOn) == 0x624);
static_assert(offsetof(STAT_BLOCK, m_endSoundPath) == 0x628);
static_assert(offsetof(STAT_BLOCK, m_hostTwoSided) == 0x830);
static_assert(offsetof(STAT_BLOCK, m_hostModeE) == 0x834);
static_assert(offsetof(STAT_BLOCK, m_uiMode) == 0x838);
static_assert(offsetof(STAT_BLOCK, m_paperSizeId) == 0x83C);
static_assert(offsetof(STAT_BLOCK, m_documentSizeId) == 0x840);
static_assert(offsetof(STAT_BLOCK, m_sourceFlags) == 0x844);
static_assert(offsetof(STAT_BLOCK, m_scanKind) == 0x846);
static_assert(offsetof(STAT_BLOCK, m_feederOptions) == 0x847);
static_assert(offsetof(STAT_BLOCK, m_useSizeFrame) == 0x848);
static_assert(offsetof(STAT_BLOCK, m_waitRingBuffer) == 0x849);
static_assert(offsetof(STAT_BLOCK, m_continuousRun) == 0x84A);
static_assert(offsetof(STAT_BLOCK, m_refreshThumbImages) == 0x84B);
static_assert(offsetof(STAT_BLOCK, m_hostFeedPolling) == 0x84C);
static_assert(offsetof(STAT_BLOCK, m_monitorGamma) == 0x84E);
static_assert(offsetof(STAT_BLOCK, m_colorOption) == 0x850);
// Characters need only an even offset. Path s starts at 0x852 + s * 0x208, so the Output path is
// at 0xE6A.
static_assert(offsetof(STAT_BLOCK, m_profilePaths) == 0x852);
static_assert(offsetof(STAT_BLOCK, m_previewDone) == 0x1074);
static_assert(offsetof(STAT_BLOCK, m_imageError) == 0x1078);
static_assert(offsetof(STAT_BLOCK, m_detectionValid) == 0x107C);
static_assert(offsetof(STAT_BLOCK, m_zoomed) == 0x1080);
static_assert(offsetof(STAT_BLOCK, m_applyToAllAreas) == 0x1084);
static_assert(offsetof(STAT_BLOCK, m_thumbnailView) == 0x1088);
static_assert(offsetof(STAT_BLOCK, m_singleThumbnail) == 0x108C);
static_assert(offsetof(STAT_BLOCK, m_zoomResolution) == 0x1090);
static_assert(offsetof(STAT_BLOCK, m_scanRates) == 0x1094);
static_assert(offsetof(STAT_BLOCK, m_scanRateExtra) == 0x10B4);
static_assert(offsetof(STAT_BLOCK, m_scanResultWindow) == 0x10B8);
static_assert(offsetof(STAT_BLOCK, m_afterScanAction) == 0x10BC);
static_assert(offsetof(STAT_BLOCK, m_optionByte) == 0x10BD);
// Bytes 0x10BE and 0x10BF before this member are padding. A byte-sized member added there would
// move nothing, so these checks would not report it.
static_assert(offsetof(STAT_BLOCK, m_scanPageCheck) == 0x10C0);
static_assert(offsetof(STAT_BLOCK, m_largeImageLimits) == 0x10C4);
static_assert(offsetof(STAT_BLOCK, m_storedOptionA) == 0x10C8);
static_assert(offsetof(STAT_BLOCK, m_previewPageRadio) == 0x10CC);
static_assert(offsetof(STAT_BLOCK, m_frameMarginPlaten) == 0x10D0);
static_assert(offsetof(STAT_BLOCK, m_frameMarginOther) == 0x10D4);
static_assert(offsetof(STAT_BLOCK, m_previewPageOption) == 0x10D8);
static_assert(offsetof(STAT_BLOCK, m_storedOptionB) == 0x10DC);
// Two 16-bit modes take four bytes: IndexedArray adds functions to std::array but no data.
static_assert(offsetof(STAT_BLOCK, m_colorMatchMode) == 0x10E0);
static_assert(offsetof(STAT_BLOCK, m_toneDialogOpen) == 0x10E4);
static_assert(offsetof(STAT_BLOCK, m_zoomLevel) == 0x10FC);
static_assert(offsetof(STAT_BLOCK, m_toolMode) == 0x1100);
static_assert(offsetof(STAT_BLOCK, m_selectedFavoriteId) == 0x1104);
static_assert(offsetof(STAT_BLOCK, m_selectedToneFavoriteId) == 0x1108);
static_assert(offsetof(STAT_BLOCK, m_percentGlobal) == 0x110C);
static_assert(offsetof(STAT_BLOCK, m_percentGlobalAuto) == 0x110D);
static_assert(offsetof(STAT_BLOCK, m_percentGlobalValue) == 0x110E);
static_assert(offsetof(STAT_BLOCK, m_correctionPanelCollapsed) == 0x1110);
static_assert(offsetof(STAT_BLOCK, m_toneBcCollapsed) == 0x1114);
static_assert(offsetof(STAT_BLOCK, m_progressDetails) == 0x1118);
static_assert(offsetof(STAT_BLOCK, m_mainWindowWidth) == 0x111C);
// The Windows structure takes 44 bytes. Its length member must hold that size before the structure
// is passed to GetWindowPlacement or SetWindowPlacement.
static_assert(offsetof(STAT_BLOCK, m_mainWindowPlacement) == 0x1120);
static_assert(offsetof(STAT_BLOCK, m_infoWindowRect) == 0x114C);
// Six rectangles of 16 bytes in ToneDialog order; that of Curve is at 0x115C + 2 * 16 = 0x117C.
static_assert(offsetof(STAT_BLOCK, m_toneDialogRects) == 0x115C);
static_assert(offsetof(STAT_BLOCK, m_infoMinRect) == 0x11BC);
static_assert(offsetof(STAT_BLOCK, m_continuousRun2) == 0x11CC);
static_assert(offsetof(STAT_BLOCK, m_hostMaxHeight) == 0x11D0);
static_assert(offsetof(STAT_BLOCK, m_hostMaxWidth) == 0x11D4);
static_assert(offsetof(STAT_BLOCK, m_hostLargeImageLimits) == 0x11D8);
static_assert(offsetof(STAT_BLOCK, m_hostExtraFlag) == 0x11D9);
static_assert(offsetof(STAT_BLOCK, m_hostScanQuestion) == 0x11DA);
static_assert(offsetof(STAT_BLOCK, m_feedKind) == 0x11DC);
static_assert(offsetof(STAT_BLOCK, m_askTemplateAfterScan) == 0x11DE);
static_assert(offsetof(STAT_BLOCK, m_areaCount) == 0x11E0);
static_assert(offsetof(STAT_BLOCK, m_currentArea) == 0x11E4);
static_assert(offsetof(STAT_BLOCK, m_zoomRect) == 0x11E8);
static_assert(offsetof(STAT_BLOCK, m_useCounters) == 0x11F8);
static_assert(offsetof(STAT_BLOCK, m_operationState) == 0x1214);
static_assert(offsetof(STAT_BLOCK, m_showProgressNoUi) == 0x1218);
static_assert(offsetof(STAT_BLOCK, m_modalLoop) == 0x121C);
static_assert(offsetof(STAT_BLOCK, m_maxAreas) == 0x1220);
// The last named Notice is 14, but the array holds 16 flags, and 0x1224 + 64 = 0x1264 is the size
// of the block. Reducing kNoticeCount to the named entries would shorten the block.
static_assert(offsetof(STAT_BLOCK, m_dontShowAgain) == 0x1224);

// This is also the step from one record to the next in a tone favourite list. TONE_SETTING is
// embedded here as well as in AREA_RECORD, so a change to it alters both layouts.
static_assert(sizeof(FAVORITE_TONE) == 516);
static_assert(offsetof(FAVORITE_TONE, m_id) == 0);
static_assert(offsetof(FAVORITE_TONE, m_tone) == 4);
static_assert(offsetof(FAVORITE_TONE, m_toneDialogOpen) == 360);
static_assert(offsetof(FAVORITE_TONE, m_toneBcCollapsed) == 384);
static_assert(offsetof(FAVORITE_TONE, m_name) == 388);

static_assert(sizeof(OUTPUT_SIZE) == 144);
static_assert(offsetof(OUTPUT_SIZE, m_id) == 0);
static_assert(offsetof(OUTPUT_SIZE, m_width) == 4);
static_assert(offsetof(OUTPUT_SIZE, m_height) == 8);
static_assert(offsetof(OUTPUT_SIZE, m_unit) == 12);
// The name's 64 two-byte characters fill the record to its end: 16 + 128 = 144. A larger
// kNameCapacity would lengthen FAVORITE_TONE too.
static_assert(offsetof(OUTPUT_SIZE, m_name) == 16);
