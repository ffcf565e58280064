// The items of the settings files, record by record: their tags, their order and the values that are
// possible. The rules refuse only what the library never stores, and all that it could not work with.
#pragma once

#include "model/AreaSetting.h"
#include "model/DatStream.h"
#include "model/Favorites.h"

#include <jxvui/Settings.h>

#include <climits>
#include <cstdint>
#include <vector>

/// The most pixel bytes that one image may have in a file.
constexpr int kMaxStoredImageSize = 25 * 1024 * 1024;

// The settings block, in the runs in which the files hold it.
void SerializePreferences(DAT_STREAM& stream, STAT_BLOCK& stat);
void SerializeColorMatching(DAT_STREAM& stream, STAT_BLOCK& stat);
void SerializeScanRates(DAT_STREAM& stream, STAT_BLOCK& stat);
void SerializeWindowPreferences(DAT_STREAM& stream, STAT_BLOCK& stat);
void SerializeScanState(DAT_STREAM& stream, STAT_BLOCK& stat);
void SerializeWindows(DAT_STREAM& stream, STAT_BLOCK& stat);
void SerializeZoomRect(DAT_STREAM& stream, STAT_BLOCK& stat);

void SerializeQuad(DAT_STREAM& stream, uint32_t tag, QUAD& quad);
/// The serial says where the area's frame lies among the frames of the areas, so the file's areas are many.
void SerializeAreaSetting(DAT_STREAM& stream, CAreaSetting& area, uint32_t base, bool withImages,
                          Within<int> serials = {INT_MIN, INT_MAX});

/// An image is taken whole or not at all, so that its size always fits its pixels.
void SerializeDibImage(DAT_STREAM& stream, DIB_IMAGE& image, uint32_t base);

// A list is a tag, a count of at most 64 and the entries. An entry with an impossible value is left out, and
// those after it move up.
void SerializeQuadList(DAT_STREAM& stream, uint32_t tag, std::vector<QUAD>& list);
void SerializeOutputSizeList(DAT_STREAM& stream, uint32_t tag, std::vector<OUTPUT_SIZE>& list, int firstId);
void SerializeToneFavoriteList(DAT_STREAM& stream, uint32_t tag, std::vector<FAVORITE_TONE>& list);
void SerializeFavoriteSettingList(DAT_STREAM& stream, uint32_t tag, std::vector<FAVORITE_SETTING>& list);
