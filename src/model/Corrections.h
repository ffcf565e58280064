// Which corrections apply to an area: those that the windows offer, those that reach the device, and the
// values that are reported for them. Pure rules over a CorrectionContext.
#pragma once

#include <jxvui/Settings.h>

#include <cstdint>

/// The facts on which the rules depend; see CConfiguration::GetCorrectionContext.
struct CorrectionContext
{
    bool platen = false;
    bool film = false;
    bool feeder = false;
    UiMode mode = UiMode::Basic;
    bool detected = false; ///< There are detection results.
    bool thumbnailView = false;
    bool multiCrop = false;
    bool percentGlobal = false;
    bool largeImages = false;   ///< The larger limits are in use, in advanced mode.
    bool colorMatching = false; ///< The effective mode is not the recommended one.
    bool photo = false;         ///< Film, or a photo on the platen.
    bool infraredFilm = false;  ///< A film type in which the infrared lamp can find dust.

    bool blackAndWhite = false;
    bool color = false;
    DocumentCategory category = DocumentCategory::None;

    bool deviceHasInfrared = false;  ///< It lists the infrared lamp among its sources.
    bool deviceUsesInfrared = false; ///< It takes the dust level in the infrared option.
    bool deviceHasFineFilmScan = false;
    bool deviceHasBacklight = false;
};

/// One flag for each correction, named as the area's members are.
struct CorrectionSet
{
    bool category = false;
    bool switchA = false;
    bool switchB = false;
    bool switchC = false;
    bool switchD = false;
    bool levelA = false;
    bool levelBInfrared = false; ///< m_levelB has two forms, of which at most one applies.
    bool levelB = false;
    bool levelC = false;
    bool levelD = false;
    bool gutterShadow = false;
    bool modeE = false;
    bool percent = false;
};

/// The corrections that have a row in the correction panel and in the information and progress windows.
CorrectionSet OfferedCorrections(const CorrectionContext& context);

/// The corrections that are sent to the data-source module in a session with the main window; the others
/// are sent as 0. The display image gets its category even without detection results.
CorrectionSet AppliedCorrections(const CorrectionContext& context, bool displayImage = false);

/// Values for GetSettingTextId; kSettingAutomatic where the one-step enhancement has taken over.
struct CorrectionReport
{
    std::uint8_t modeE = 0; ///< 1 when the one-step enhancement is in effect.
    std::uint8_t category = 0;
    std::uint8_t switchB = 0;
    std::uint8_t switchC = 0;
    std::uint8_t switchD = 0;
    std::uint8_t levelA = 0;
    std::uint8_t levelB = 0;
    std::uint8_t levelC = 0;
    std::uint8_t levelD = 0;
    std::uint8_t gutterShadow = 0;
};

/// What the information window shows.
CorrectionReport ReportCorrections(const CorrectionContext& context, const AREA_RECORD& area);
/// What the progress window shows.
CorrectionReport ReportCorrectionsInProgress(const CorrectionContext& context, const AREA_RECORD& area);
