/*
 * Decides from the facts in a CorrectionContext which corrections are offered, which are applied
 * and which values are reported. The offered and applied sets both start from FilterCorrections,
 * which settles the tonal switches and filter levels, and then fill in the remaining flags by
 * rules of their own. The two reports likewise start from Report and differ in when they regard
 * the enhancement as active and in which levels they blank. Nothing is kept between calls, so a
 * result depends on the arguments alone.
 */
#include "model/Corrections.h"

#include "base/Strings.h"

namespace
{
bool IsBasic(const CorrectionContext& context)
{
    return context.mode == UiMode::Basic;
}

// Basic mode divides the corrections between its two kinds of original; the other modes offer them all.
bool TakesPhotoCorrections(const CorrectionContext& context)
{
    return context.photo || !IsBasic(context);
}

bool TakesDocumentCorrections(const CorrectionContext& context)
{
    return !context.photo || !IsBasic(context);
}

// 0 stands for a value that does not apply, the same as the default in CorrectionReport.
template <class Value>
std::uint8_t ValueIf(bool condition, Value value)
{
    return condition ? static_cast<std::uint8_t>(value) : 0;
}

CorrectionReport Report(const AREA_RECORD& area, bool enhanced, bool hasCategory)
{
    // Wraps the finished value, so under enhancement the category reads automatic even where
    // hasCategory is false. Only the category, switchB and switchC are covered; switchD and the
    // levels keep their own values.
    const auto unlessEnhanced = [&](std::uint8_t value) { return enhanced ? kSettingAutomatic : value; };
    return {
        .modeE = enhanced,
        .category = unlessEnhanced(ValueIf(hasCategory, area.m_documentCategory)),
        .switchB = unlessEnhanced(area.m_switchB),
        .switchC = unlessEnhanced(area.m_switchC),
        .switchD = area.m_switchD,
        .levelA = static_cast<std::uint8_t>(area.m_levelA),
        .levelB = static_cast<std::uint8_t>(area.m_levelB),
        .levelC = static_cast<std::uint8_t>(area.m_levelC),
        .levelD = static_cast<std::uint8_t>(area.m_levelD),
        .gutterShadow = static_cast<std::uint8_t>(area.m_gutterShadowLevel),
    };
}

/// The rules that are the same for what is offered and what is applied.
CorrectionSet FilterCorrections(const CorrectionContext& context, bool infrared)
{
    // Black and white rules out everything in this set. Of the two forms of levelB, film with
    // infrared at hand can get the infrared one only; if the film type does not suit it, neither
    // applies.
    const bool tonal = !context.blackAndWhite;
    return {
        .switchC = tonal,
        .switchD = tonal && !context.film,
        .levelBInfrared = tonal && infrared && context.infraredFilm,
        .levelB = tonal && !(infrared && context.film),
        .levelC = tonal,
    };
}
} // namespace

CorrectionSet OfferedCorrections(const CorrectionContext& context)
{
    const bool ownColor = !context.colorMatching;
    CorrectionSet offered = FilterCorrections(context, context.deviceHasInfrared);
    offered.category = ownColor && !context.blackAndWhite;
    offered.switchA = context.film && context.deviceHasFineFilmScan;
    // Compares by order, so the rule depends on how the DocumentCategory enumerators are arranged:
    // Magazine and all that follow it qualify.
    offered.switchB = offered.category && !context.film && !IsBasic(context) &&
                      context.category >= DocumentCategory::Magazine;
    offered.levelA = ownColor && context.color && !context.feeder;
    offered.levelD = offered.category && !context.feeder && context.deviceHasBacklight;
    offered.gutterShadow = context.platen;
    offered.modeE = ownColor && IsBasic(context);
    offered.percent = context.film;
    return offered;
}

CorrectionSet AppliedCorrections(const CorrectionContext& context, bool displayImage)
{
    const bool ownColor = !context.colorMatching;
    // The feeder counts as known even without detection results.
    const bool originalKnown = context.detected || context.feeder;
    const bool photoRules = context.detected && ownColor && TakesPhotoCorrections(context);

    CorrectionSet applied = FilterCorrections(context, context.deviceUsesInfrared);
    // Only advanced mode has to wait. There, an original on the platen without detection results
    // gets no category, unless the display image is asked for.
    applied.category = ownColor && !context.blackAndWhite &&
                       (context.mode != UiMode::Advanced || displayImage || originalKnown);
    applied.switchA = !context.percentGlobal && !context.thumbnailView;
    // Needs applied.category from the line before. Unlike the offer, it names two categories
    // exactly and does not depend on the mode.
    applied.switchB = applied.category && (context.category == DocumentCategory::Magazine ||
                                           context.category == DocumentCategory::Document);
    applied.levelA = photoRules && context.color;
    applied.levelD = photoRules && !context.blackAndWhite && !context.largeImages;
    applied.gutterShadow = context.detected && context.platen && TakesDocumentCorrections(context);
    // Outside basic mode the color condition is enough. In basic mode the original must also be
    // known and not be a photo.
    applied.modeE = ownColor && (!IsBasic(context) || (!context.photo && originalKnown));
    applied.percent = true;
    return applied;
}

CorrectionReport ReportCorrections(const CorrectionContext& context, const AREA_RECORD& area)
{
    // For the feeder neither detection nor color matching matters; elsewhere both do.
    const bool canEnhance = context.feeder || (!context.photo && context.detected && !context.colorMatching);
    CorrectionReport report = Report(area, canEnhance && area.m_modeE != EnhanceMode::Off,
                                     context.feeder || context.detected || IsBasic(context));

    const bool analysed = context.detected && !context.multiCrop;
    const bool photoRules = analysed && TakesPhotoCorrections(context);
    // From here on the plain levels that Report filled in are replaced, with 0 where the analysis
    // does not back them. levelB and levelC stay as Report set them.
    report.levelA = ValueIf(photoRules, area.m_levelA);
    report.levelD = ValueIf(photoRules && !context.largeImages, area.m_levelD);
    report.gutterShadow = ValueIf(analysed && TakesDocumentCorrections(context), area.m_gutterShadowLevel);
    return report;
}

CorrectionReport ReportCorrectionsInProgress(const CorrectionContext& context, const AREA_RECORD& area)
{
    // Detection is not required here, unlike in ReportCorrections; it decides only whether the
    // category is shown. The levels are passed on unblanked.
    const bool enhanced =
        area.m_modeE != EnhanceMode::Off && !context.colorMatching && TakesDocumentCorrections(context);
    return Report(area, enhanced, context.detected);
}
