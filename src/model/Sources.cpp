/*
 * Answers questions about a source id from one constant table, where a row holds the class, group,
 * media type, flags and category of an id. The SourceIdTo functions each look the row up with
 * FindSource and return one column of it. An id without a row gets kNoSource, so callers receive a
 * value for any number. The film tests and SourceChangeClearsPreview combine those columns, and
 * nothing here changes at run time.
 */
#include "model/Sources.h"

#include "ids/Strings.h"

#include <algorithm>
#include <iterator>

namespace
{
struct Source
{
    int id;
    SourceClass sourceClass;
    SourceGroup group;
    MediaType mediaType;
    std::uint16_t flags;
    DocumentCategory category;
};

constexpr Source Platen(int id, MediaType type, DocumentCategory category)
{
    return {id, SourceClass::Platen, SourceGroup::Reflective, type, kSourcePlaten, category};
}

constexpr Source Film(int id, SourceGroup group, MediaType type)
{
    return {id, SourceClass::Film, group, type, kSourceFilm, DocumentCategory::Photo};
}

// The last row of the table is written out in full, as it pairs the feeder class with the
// reflective group and the Auto category, which this helper cannot give.
constexpr Source Feeder(int id, std::uint16_t flags)
{
    return {id,    SourceClass::Feeder,       SourceGroup::Feeder, MediaType::Document,
            flags, DocumentCategory::Document};
}

constexpr Source kSources[] = {
    Platen(IDS_SOURCE_PLATEN, MediaType::Unspecified, DocumentCategory::Auto),
    Platen(IDS_SOURCE_PHOTO, MediaType::Photo, DocumentCategory::Photo),
    Platen(IDS_SOURCE_MAGAZINE, MediaType::Magazine, DocumentCategory::Magazine),
    Platen(IDS_SOURCE_NEWSPAPER, MediaType::Newspaper, DocumentCategory::Newspaper),
    Platen(IDS_SOURCE_DOCUMENT_COLOR, MediaType::Document, DocumentCategory::Document),
    Platen(IDS_SOURCE_DOCUMENT_GREY, MediaType::Document, DocumentCategory::Document),
    Film(IDS_SOURCE_NEGATIVE, SourceGroup::ColorFilm, MediaType::ColorNegative),
    Film(IDS_SOURCE_POSITIVE, SourceGroup::ColorFilm, MediaType::ColorPositive),
    Film(IDS_SOURCE_COLOR_NEGATIVE, SourceGroup::ColorFilm, MediaType::ColorNegative),
    Film(IDS_SOURCE_COLOR_POSITIVE, SourceGroup::ColorFilm, MediaType::ColorPositive),
    Film(IDS_SOURCE_MONO_NEGATIVE, SourceGroup::MonoFilm, MediaType::MonoNegative),
    Film(IDS_SOURCE_MONO_POSITIVE, SourceGroup::MonoFilm, MediaType::MonoPositive),
    Feeder(IDS_SOURCE_FEEDER_ONE_SIDED, kSourceFeederOneSided),
    Feeder(IDS_SOURCE_FEEDER_TWO_SIDED, kSourceFeederTwoSided),
    Feeder(IDS_SOURCE_ONE_SIDED_COLOR, kSourceFeederOneSided),
    Feeder(IDS_SOURCE_ONE_SIDED_GREY, kSourceFeederOneSided),
    Feeder(IDS_SOURCE_TWO_SIDED_COLOR, kSourceFeederTwoSided),
    Feeder(IDS_SOURCE_TWO_SIDED_GREY, kSourceFeederTwoSided),
    {IDS_SOURCE_FEEDER, SourceClass::Feeder, SourceGroup::Reflective, MediaType::Document,
     kSourceFeederOneSided, DocumentCategory::Auto},
};

// With 0xFFFF every flag bit is set, so a test for a single flag succeeds for an unknown id too;
// check the class or the whole value first. The group is still a valid index, 0.
constexpr Source kNoSource{0,      SourceClass::Unknown,  SourceGroup::Reflective, MediaType::Unspecified,
                           0xFFFF, DocumentCategory::None};

const Source& FindSource(int id)
{
    // The scan stops at the first match, so a second row with the same id would never be found.
    const auto* found = std::ranges::find(kSources, id, &Source::id);
    return found != std::end(kSources) ? *found : kNoSource;
}

bool IsNegativeFilmSource(int id)
{
    // The class is tested first because the media type column is also filled for platen and feeder
    // rows.
    return SourceIdToClass(id) == SourceClass::Film && IsNegative(SourceIdToFilmType(id));
}
} // namespace

SourceClass SourceIdToClass(int sourceId)
{
    return FindSource(sourceId).sourceClass;
}

SourceGroup SourceIdToGroup(int sourceId)
{
    return FindSource(sourceId).group;
}

MediaType SourceIdToFilmType(int sourceId)
{
    return FindSource(sourceId).mediaType;
}

std::uint16_t SourceIdToFlags(int sourceId)
{
    return FindSource(sourceId).flags;
}

DocumentCategory SourceIdToCategory(int sourceId)
{
    return FindSource(sourceId).category;
}

bool IsPositiveFilmSource(int sourceId)
{
    return SourceIdToClass(sourceId) == SourceClass::Film && IsPositive(SourceIdToFilmType(sourceId));
}

bool SourceChangeClearsPreview(int oldId, int newId)
{
    // The exclusive or keeps the flags that only one of the two sources has.
    const int differing = SourceIdToFlags(oldId) ^ SourceIdToFlags(newId);
    // A change between feeder flags alone does not count. From photo to magazine, both platen
    // rows, the flags cancel to 0 and neither is film, so the preview stays.
    return (differing & (kSourcePlaten | kSourceFilm)) != 0 ||
           IsNegativeFilmSource(oldId) != IsNegativeFilmSource(newId) ||
           IsPositiveFilmSource(oldId) != IsPositiveFilmSource(newId);
}
