/*
 * Keeps one area's settings, output size and images consistent while they are copied, reset or
 * taken from a favourite. Values that go through Track mark the area as changed when they differ,
 * while plain assignments leave m_changed alone, so the choice between the two decides what counts
 * as a change. The resets build on each other: ResetForSource and InitFromTemplate call
 * ResetCorrections and ResetTone, and ResetTone calls ResetCurves. UpdateOutputSize then ties
 * frame, scale and output size together.
 */
#include "model/AreaSetting.h"

#include "base/Length.h"
#include "base/Numbers.h"
#include "model/Configuration.h"
#include "model/Geometry.h"

#include <utility>

namespace
{
constexpr CurvePoints kStraightCurve{{{0, 0}, {kMaxToneLevel, kMaxToneLevel}}};
constexpr int kStraightCurvePoints = 2;

/// A paper size this little larger than its frame is not worth resampling for.
constexpr double kNegligibleEnlargement = 1.05;

// The resolutions between which the document enhancement works.
constexpr double kMinEnhanceDpi = 150;
constexpr double kMaxEnhanceDpi = 600;

ChannelValues OnEveryChannel(int value)
{
    ChannelValues values{};
    values.fill(static_cast<std::uint16_t>(value));
    return values;
}

// Groups other than Reflective and Feeder count as photos.
DocumentCategory CategoryOfGroup(SourceGroup group)
{
    if (group == SourceGroup::Reflective)
        return DocumentCategory::Auto;
    return group == SourceGroup::Feeder ? DocumentCategory::Document : DocumentCategory::Photo;
}

// Copies without marking a change, which is left to the caller.
void TakeChosenSize(AREA_RECORD& to, const AREA_RECORD& from)
{
    to.m_outputSizeId = from.m_outputSizeId;
    to.m_keepAspect = from.m_keepAspect;
    to.m_sizeWidth = from.m_sizeWidth;
    to.m_sizeHeight = from.m_sizeHeight;
    to.m_resolution = from.m_resolution;
}
} // namespace

TONE_SETTING NeutralTone(int gamma, int threshold)
{
    // Fields that are not set below keep their value-initialised state.
    TONE_SETTING tone{};
    tone.m_threshold = static_cast<std::uint8_t>(threshold);
    tone.m_highlight = OnEveryChannel(kMaxToneLevel);
    tone.m_midtoneRatio = OnEveryChannel(kNeutralMidtoneRatio);
    tone.m_midtone = tone.m_greyPoint = OnEveryChannel(kNeutralToneLevel);
    tone.m_brightness = tone.m_contrast = tone.m_colorBalance = OnEveryChannel(kNeutralToneLevel);
    tone.m_gamma = OnEveryChannel(gamma);
    tone.m_curvePointCount = OnEveryChannel(kStraightCurvePoints);
    tone.m_curvePoints.fill(kStraightCurve);
    tone.m_curvePreset.fill(CurvePreset::Straight);
    return tone;
}

// Does without Config(), so an area can be built before any configuration exists. The tone is not
// set here; ResetTone or a copied record supplies it.
CAreaSetting::CAreaSetting() : AREA_RECORD{}
{
    m_selected = TRUE;
    m_destination = Destination::Print;
    m_outputSizeId = IDS_SIZE_FREE;
    m_resolution = 300;
    m_scale = 1.0;
    m_colorPatternStart = m_colorPattern = kNeutralColorPattern;
    m_channels = 3;
    m_bitsPerChannel = 8;
    m_mediaType = MediaType::Photo;
    m_percentAuto = TRUE;
    m_percent = kNeutralPercent;
    m_documentCategory = DocumentCategory::Auto;
    m_switchC = TRUE;
    m_loadFactor = kUnitLoadFactor;
}

// Delegates first, so that the assignment finds constructed images to replace, and the destructor
// runs if copying throws.
CAreaSetting::CAreaSetting(const CAreaSetting& other) : CAreaSetting()
{
    *this = other;
}

CAreaSetting::CAreaSetting(CAreaSetting&& other) noexcept : CAreaSetting()
{
    *this = std::move(other);
}

CAreaSetting& CAreaSetting::operator=(const CAreaSetting& other)
{
    if (this == &other)
        return *this;
    TakeRecord(other);
    CopyDibImage(other.m_frameImage, m_frameImage);
    CopyDibImage(other.m_thumbImage, m_thumbImage);
    CopyDibImage(other.m_frameInputImage, m_frameInputImage);
    return *this;
}

CAreaSetting& CAreaSetting::operator=(CAreaSetting&& other) noexcept
{
    if (this == &other)
        return *this;
    // The record is copied even in a move: the source keeps its settings and gives up its images.
    TakeRecord(other);
    m_frameImage = std::move(other.m_frameImage);
    m_thumbImage = std::move(other.m_thumbImage);
    m_frameInputImage = std::move(other.m_frameInputImage);
    return *this;
}

void CAreaSetting::TakeRecord(const AREA_RECORD& from)
{
    static_cast<AREA_RECORD&>(*this) = from;
    // Set after the record is copied, since that brings the other area's flags along.
    m_histogramANew = m_histogramBNew = TRUE;
}

/// What another area and a favourite both pass on.
void CAreaSetting::TakeLookFrom(const CAreaSetting& from)
{
    // Size, unit, media type and m_switchA are assigned plainly, so a difference in them does not
    // set m_changed; the tracked fields below do.
    TakeChosenSize(*this, from);
    m_unit = from.m_unit;
    m_outputWidth = from.m_outputWidth;
    m_outputHeight = from.m_outputHeight;
    m_mediaType = from.m_mediaType;
    m_switchA = from.m_switchA;

    Track(m_colorPatternStart, from.m_colorPatternStart);
    Track(m_colorPattern, from.m_colorPattern);
    Track(m_channels, from.m_channels);
    Track(m_bitsPerChannel, from.m_bitsPerChannel);
    Track(m_percentAuto, from.m_percentAuto);
    Track(m_percent, from.m_percent);
    Track(m_documentCategory, from.m_documentCategory);
    Track(m_switchB, from.m_switchB);
    Track(m_switchC, from.m_switchC);
    Track(m_switchD, from.m_switchD);
    Track(m_levelA, from.m_levelA);
    Track(m_gutterShadowLevel, from.m_gutterShadowLevel);
    Track(m_levelB, from.m_levelB);
    Track(m_levelC, from.m_levelC);
    Track(m_levelD, from.m_levelD);
    Track(m_tone, from.m_tone);
}

CAreaSetting& CAreaSetting::CopySettingsFrom(const CAreaSetting& from)
{
    TakeLookFrom(from);
    // Set even if no field differed, unlike in ApplyFavoriteSettings.
    m_changed = TRUE;
    m_checked = from.m_checked;
    m_selected = from.m_selected;
    m_destination = from.m_destination;
    m_scale = from.m_scale;
    m_orientation = from.m_orientation;
    m_backSideTurn = from.m_backSideTurn;
    m_modeE = from.m_modeE;
    return *this;
}

void CAreaSetting::ApplyFavoriteSettings(const CAreaSetting& favorite)
{
    // Must be cleared before the copying: Track can only set the mark, and clearing it afterwards
    // would lose the answer.
    m_changed = FALSE;
    TakeLookFrom(favorite);
}

void CAreaSetting::ResetForSource()
{
    CConfiguration& config = Config();
    const STAT_BLOCK& stat = config.m_stat;

    Track(m_unit, GetDefaultUnit());
    Track(m_destination, Destination::Print);
    // These two go through the configuration rather than this area, since they apply to the whole
    // selection.
    config.SetOutputSize(IDS_SIZE_FREE);
    config.SetResolution(kDefaultResolution);

    if (stat.IsFilm())
        Track(m_orientation, config.GetDefaultOrientation());
    if (!stat.IsFeeder())
        Track(m_backSideTurn, kBackSideUpright);
    Track(m_colorPatternStart, kNeutralColorPattern);
    Track(m_colorPattern, kNeutralColorPattern);
    Track(m_channels, 3);
    Track(m_bitsPerChannel, 8);

    // Platen and feeder drop the film type. On film, the automatic type stays, and others become
    // the colour type of the same polarity, in keeping with the three channels set above.
    if (stat.IsPlaten() || stat.IsFeeder())
        Track(m_mediaType, MediaType::Unspecified);
    else if (stat.IsFilm() && m_mediaType != MediaType::AutoFilm)
        m_mediaType = IsPositive(m_mediaType) ? MediaType::ColorPositive : MediaType::ColorNegative;

    ResetCorrections();
    ResetTone();
    // Comes last because it reads the size and resolution that were reset above.
    UpdateOutputSize();
}

void CAreaSetting::InitFromTemplate(const CAreaSetting& pattern)
{
    m_unit = GetDefaultUnit();
    m_checked = m_selected = m_changed = m_hasFrame = TRUE;
    m_destination = pattern.m_destination;
    TakeChosenSize(*this, pattern);
    // The pattern's scale belongs to its own frame. For a fixed size, UpdateOutputSize derives a
    // new one once this area has its frame; the output width and height are not set here either.
    m_scale = 1.0;
    m_orientation = Config().GetDefaultOrientation();
    m_backSideTurn = kBackSideUpright;
    m_channels = pattern.m_channels;
    m_bitsPerChannel = pattern.m_bitsPerChannel;
    m_mediaType = MediaType::Unspecified;
    ResetCorrections();
    ResetTone();
}

// Nothing here goes through Track, so a caller that needs the area marked must do it.
void CAreaSetting::ResetCorrections(std::optional<SourceGroup> group)
{
    m_documentCategory = group ? CategoryOfGroup(*group) : SourceIdToCategory(Config().GetSourceId());
    m_switchA = m_switchB = m_switchD = FALSE;
    m_switchC = TRUE;
    m_percentAuto = TRUE;
    m_percent = kNeutralPercent;
    m_levelA = m_levelB = m_levelC = m_levelD = m_gutterShadowLevel = CorrectionLevel::None;
    m_modeE = EnhanceMode::Off;
    m_tone.m_threshold = Config().m_deviceInfo.m_defaultThreshold;
}

bool CAreaSetting::ResetTone()
{
    Track(m_colorPatternStart, kNeutralColorPattern);
    Track(m_colorPattern, kNeutralColorPattern);

    // Has to run before the comparison: it settles the point counts and presets, so that they
    // cannot make the tone differ. The result tells of curves alone, not of other tone changes.
    const bool wasCurved = ResetCurves();
    TONE_SETTING neutral =
        NeutralTone(Config().m_stat.m_monitorGamma, Config().m_deviceInfo.m_defaultThreshold);
    // A straight curve may have unused points left over, which are no change.
    neutral.m_curvePoints = m_tone.m_curvePoints;
    Track(m_tone, neutral);
    return wasCurved;
}

bool CAreaSetting::ResetCurves()
{
    bool wasCurved = false;
    for (int channel = 0; channel < kToneChannels; ++channel)
    {
        CurvePoints& points = m_tone.m_curvePoints[channel];
        std::uint16_t& count = m_tone.m_curvePointCount[channel];
        // A channel counts as straight with exactly two points at the two ends. A third point
        // makes it curved even if it lies on the line, while leftovers behind a count of 2 are
        // ignored.
        if (count == kStraightCurvePoints && points[0] == kStraightCurve[0] && points[1] == kStraightCurve[1])
            continue;
        points = kStraightCurve;
        count = kStraightCurvePoints;
        m_changed = TRUE;
        wasCurved = true;
    }
    m_tone.m_curvePreset.fill(CurvePreset::Straight);
    return wasCurved;
}

void CAreaSetting::ClearHistograms()
{
    m_histogramA = m_histogramB = {};
    m_histogramANew = m_histogramBNew = TRUE;
}

void CAreaSetting::ReleaseImages()
{
    m_changed = TRUE;
    // Declared before the loop, so that it lives until the histograms are cleared too.
    const ImageLock lock;
    for (DIB_IMAGE* image : {&m_frameImage, &m_thumbImage, &m_frameInputImage})
    {
        FreeDibImage(*image);
        image->m_dataSize = 0;
    }
    ClearHistograms();
}

void CAreaSetting::ClearChosenSize()
{
    m_keepAspect = FALSE;
    m_sizeWidth = m_sizeHeight = 0;
}

bool CAreaSetting::IsPixelSize() const
{
    return Config().GetSizeUnit(m_outputSizeId) == UNIT_PIXEL;
}

int CAreaSetting::OutputDpi() const
{
    return IsPixelSize() ? kPixelSizeDpi : m_resolution;
}

double CAreaSetting::GetEffectiveScale() const
{
    // A fixed size with a scale of 1.03 is scanned at 1.0, but a free size keeps its 1.03.
    double scale = m_scale;
    if (!IsFreeSize() && scale > 1.0 && scale < kNegligibleEnlargement && !IsPixelSize())
        scale = 1.0;
    if (m_modeE != EnhanceMode::Document || m_resolution <= 0)
        return scale;
    // Keeps scale times resolution between 150 and 600 for the document enhancement. At 300 dpi a
    // scale of 3 gives 900 and is cut to 2, and 0.25 gives 75 and is raised to 0.5. The limits are
    // doubles, so these divisions keep their fractions.
    if (scale * m_resolution > kMaxEnhanceDpi)
        return kMaxEnhanceDpi / m_resolution;
    return scale * m_resolution < kMinEnhanceDpi ? kMinEnhanceDpi / m_resolution : scale;
}

void CAreaSetting::UpdateOutputSize()
{
    if (IsFreeSize())
    {
        // A frame 6400 wide at a scale of 1.5 gives an output width of 9600.
        Track(m_outputWidth, TruncateToInt(QuadWidth(m_quad) * m_scale));
        Track(m_outputHeight, TruncateToInt(QuadHeight(m_quad) * m_scale));
        return;
    }
    Track(m_outputWidth, m_sizeWidth);
    Track(m_outputHeight, m_sizeHeight);
    // The width alone decides the scale; the chosen height does not enter.
    Track(m_scale, ScaleForOutputWidth(m_sizeWidth));
}

double CAreaSetting::ScaleForOutputWidth(int width) const
{
    // Converted to double before multiplying, so that a wide frame at a high resolution cannot
    // overflow an int.
    const double frameDots = static_cast<double>(QuadWidth(m_quad)) * m_resolution;
    if (width <= 0 || frameDots <= 0)
        return m_scale;
    // For a frame 9600 wide at 600 dpi, a width of 19200 gives 19200 * 600 / (9600 * 600) = 2. As
    // a pixel size it counts at 300 dpi and gives 1, whatever the frame's length unit.
    return static_cast<double>(width) * OutputDpi() / frameDots;
}
