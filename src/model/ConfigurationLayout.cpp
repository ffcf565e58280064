// Holds the configuration to the offsets that the contract promises to a 32-bit data-source module.
#include "model/Configuration.h"

#include <cstddef>

// An area adds members to its base, for which offsetof is a feature of the compiler and not of the language.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

static_assert(offsetof(CAreaSetting, m_unit) == 0);
// The checks up to the conditional part hold for 32-bit and 64-bit builds alike, so nothing ahead
// of these members may have a size that depends on the pointer width.
static_assert(offsetof(CAreaSetting, m_frameImage) == 8680);
static_assert(offsetof(FAVORITE_SETTING, m_id) == 0);
static_assert(offsetof(FAVORITE_SETTING, m_stat) == 4);
// The block starts right after the four-byte id and has 4708 bytes before the area begins at 4712.
// A member that makes STAT_BLOCK larger breaks this check.
static_assert(offsetof(FAVORITE_SETTING, m_area) == 4712);

#ifndef _WIN64
using namespace ConfigurationOffset;

// The images lie 84 bytes apart: 8680, 8764 and 8848. This holds only with 32-bit pointers.
static_assert(offsetof(CAreaSetting, m_thumbImage) == 8764);
static_assert(offsetof(CAreaSetting, m_frameInputImage) == 8848);
// Areas follow one another in memory, so a wrong size would put every area after the first in the
// wrong place.
static_assert(sizeof(CAreaSetting) == kAreaStride);

static_assert(offsetof(FAVORITE_SETTING, m_name) == 13648);
// After the name's offset, 128 bytes remain up to the end of the entry.
static_assert(sizeof(FAVORITE_SETTING) == 13776);

static_assert(sizeof(SharedList<QUAD>) == 16);
// Inserting or resizing a member shifts all that follow it, and the build then stops here instead
// of the module reading wrong data.
static_assert(offsetof(CConfiguration, m_paperOutputSizes) == kPaperOutputSizes);
static_assert(offsetof(CConfiguration, m_pixelOutputSizes) == kPixelOutputSizes);
static_assert(offsetof(CConfiguration, m_toneFavorites) == kToneFavorites);
static_assert(offsetof(CConfiguration, m_settingFavorites) == kSettingFavorites);
static_assert(offsetof(CConfiguration, m_deviceInfo) == kDeviceInfo);
static_assert(offsetof(CConfiguration, m_stat) == kStat);
static_assert(offsetof(CConfiguration, m_previewImage) == kPreviewImage);
static_assert(offsetof(CConfiguration, m_savedAreaOrientation) == kSavedAreaOrientation);
// Neighbours checked with + 1 and so on are single bytes packed without gaps, so none of them may
// become a wider type.
static_assert(offsetof(CConfiguration, m_savedAreaBackSideTurn) == kSavedAreaOrientation + 1);
static_assert(offsetof(CConfiguration, m_silentMode) == kSilentMode);
static_assert(offsetof(CConfiguration, m_silentStartHour) == kSilentMode + 1);
static_assert(offsetof(CConfiguration, m_silentStartMinute) == kSilentMode + 2);
static_assert(offsetof(CConfiguration, m_silentEndHour) == kSilentMode + 3);
static_assert(offsetof(CConfiguration, m_silentEndMinute) == kSilentMode + 4);
static_assert(offsetof(CConfiguration, m_autoPowerOff) == kAutoPowerOff);
static_assert(offsetof(CConfiguration, m_autoPowerOn) == kAutoPowerOff + 1);
static_assert(offsetof(CConfiguration, m_detectedQuad) == kDetectedQuad);
static_assert(offsetof(CConfiguration, m_detectedQuads) == kDetectedQuads);
static_assert(offsetof(CConfiguration, m_detectedSizeId) == kDetectedSizeId);
static_assert(offsetof(CConfiguration, m_detectedMediaType) == kDetectedMediaType);
static_assert(offsetof(CConfiguration, m_detectedFilmQuads) == kDetectedFilmQuads);
static_assert(offsetof(CConfiguration, m_areas) == kAreas);
static_assert(offsetof(CConfiguration, m_groupDefaults) == kGroupDefaults);
static_assert(offsetof(CConfiguration, m_thumbnailViewBySource) == kThumbnailViewBySource);
static_assert(offsetof(CConfiguration, m_sizeIdBySource) == kSizeIdBySource);
static_assert(offsetof(CConfiguration, m_previewBitmap) == kPreviewBitmap);
static_assert(offsetof(CConfiguration, m_configVersion) == kConfigVersion);
#endif
