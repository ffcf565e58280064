// What each entry of the source lists stands for. A source id is the identifier of the entry's text.
#pragma once

#include <jxvui/SettingValues.h>

#include <cstdint>

enum class SourceClass
{
    Unknown = 0,
    Platen = 1,
    Film = 2,
    Feeder = 3,
};

/// The sources of a group share their default settings. Index of CConfiguration::m_groupDefaults.
enum class SourceGroup
{
    Reflective = 0,
    ColorFilm = 1,
    MonoFilm = 2,
    Feeder = 3,
};
constexpr int kSourceGroupCount = 4;

SourceClass SourceIdToClass(int sourceId);
SourceGroup SourceIdToGroup(int sourceId);
MediaType SourceIdToFilmType(int sourceId);
/// 0xFFFF for an id that is no source.
std::uint16_t SourceIdToFlags(int sourceId);
DocumentCategory SourceIdToCategory(int sourceId);
bool IsPositiveFilmSource(int sourceId);

/// A preview of the one source is of no use for the other.
bool SourceChangeClearsPreview(int oldId, int newId);
