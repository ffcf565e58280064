// The one object that holds every setting of a session. The data-source module reads it by address, so the
// order of its members is fixed (ConfigurationLayout.cpp). It is never locked: a worker uses it only while
// the windows are disabled.
//
// An area index of kCurrentArea, or any negative one, means the current area. Lengths are in 1/19200 inch.
#pragma once

#include "base/Orientation.h"
#include "ids/Strings.h"
#include "model/AreaSetting.h"
#include "model/Corrections.h"
#include "model/DeviceInfo.h"
#include "model/DibImage.h"
#include "model/Favorites.h"
#include "model/SharedContainers.h"
#include "model/Sources.h"
#include "platform/Gdi.h"

#include <jxvui/Exports.h>
#include <jxvui/HostCallback.h>
#include <jxvui/Settings.h>

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct COLOR_PROFILE_INFO;

constexpr int kCurrentArea = -1;
constexpr int kAllAreas = -1;          ///< For ReleaseAreaImages.
constexpr int kPaperSize = -1;         ///< As a size id: the size of the document.
constexpr int kOwnSize = -1;           ///< For SetOutputSize: fit each area to its own size again.
constexpr int kDefaultResolution = -1; ///< For SetResolution: by destination, size and source.
constexpr int kUnlimitedImages = INT32_MAX;

// The modes of FormatDeviceError.
constexpr int kErrorForBox = 0;
constexpr int kErrorForDiagnosis = 1; ///< One line.
constexpr int kErrorForDiagnosisWithoutCode = 2;

using AreaFlags = std::bitset<kMaxAreas>;

enum class DetectedFrameKind
{
    Document = 0, ///< The one frame around everything on the platen.
    Platen = 1,
    Film = 2,
};

enum class ToneControl
{
    Brightness = 0,
    Contrast = 1,
};

enum class LevelKind
{
    Shadow = 0,
    Midtone = 1,
    Highlight = 2,
    GreyPoint = 3,
    Reset = 255, ///< All four; the value is ignored.
};

enum class ProfileKind
{
    Input = 0, ///< That of the current source.
    Output = 1,
    Reflective = 2,
};

enum class OutputLimit
{
    None = 0,
    Host = 1,   ///< More pixels than the host takes.
    Driver = 2, ///< More pixels or bytes than the driver makes.
};

struct ScanWarnings
{
    bool sixteenBit = false;
    bool overLimit = false;
};

/// Index of the values that are kept for each class of source.
enum class SourceMemo
{
    Platen = 0,
    Film = 1,
    Other = 2,
};

class CConfiguration
{
public:
    /// Becomes the object that Config() gives, until it is destroyed.
    CConfiguration();
    ~CConfiguration();
    CConfiguration(const CConfiguration&) = delete;
    CConfiguration& operator=(const CConfiguration&) = delete;

    // The start and end of a session (Configuration.cpp)

    /// The last session's settings or the defaults. True when the stored ones are in force.
    bool InitializeSettings(bool load, bool keepMode = false);
    void SaveSettings(bool partialOnly = false);
    /// The defaults for the session and every area, keeping the mode.
    void RestoreDefaults();
    /// Gives an area the defaults of the current source. Its quad stays.
    void ResetArea(CAreaSetting& area);
    /// The same with the defaults of a group, whatever the source.
    void ResetArea(CAreaSetting& area, SourceGroup group);
    void ResetGroupDefaults();
    /// The settings block as the defaults of a new session would leave it.
    STAT_BLOCK GetDefaultStatBlock() const;

    // What the host asks for (ConfigurationHost.cpp)

    /// In a session with the main window.
    void ApplyHostLimits(const ENABLE_PARAM& param);
    /// In a session without it.
    void ApplyHostSettings(const ENABLE_PARAM& param);
    DISABLE_RESULT* FillDisableResult(DISABLE_RESULT* result, std::uint16_t languageId) const;
    /// Sets up the source and the areas for one page of a page-by-page run.
    void PreparePageLoopSettings(bool keepColor);

    // The preview (ConfigurationPreview.cpp)

    /// Tells the data-source module to drop the preview, if there is one. True when that *failed*.
    bool EndPreview();
    /// Forgets the preview and all that depends on it, without telling the data-source module.
    void ClearPreview(bool keepAreas = false);
    /// EndPreview, then ClearPreview with the areas.
    void DiscardPreview();
    /// With kAllAreas the preview image is blanked too.
    void ReleaseAreaImages(int n);
    int GetPreviewResolution() const;

    // The settings files (SettingsFiles.cpp) and the device's error texts (DeviceErrors.cpp)

    /// Writes or reads the files of a session with (full) or without the main window. False at the first
    /// failure: what was read before it stays in force, and a file that was not written stays as it was.
    bool SerializeSettingsFiles(bool store, bool full);
    bool SerializeSettings2(bool store);
    bool SerializeUserLists(bool store);
    std::wstring FormatDeviceError(std::uint32_t code, int mode) const;

    // The list of areas (ConfigurationAreas.cpp)

    /// The index that n stands for; always inside the array.
    int ResolveArea(int n) const;
    CAreaSetting& GetArea(int n = kCurrentArea) { return m_areas[ResolveArea(n)]; }
    const CAreaSetting& GetArea(int n = kCurrentArea) const { return m_areas[ResolveArea(n)]; }
    /// The areas in use.
    int AreaCount() const;
    std::span<CAreaSetting> Areas();
    std::span<const CAreaSetting> Areas() const;
    /// The area's quad, or the whole document for an area without one.
    QUAD GetAreaQuad(int n = kCurrentArea) const;
    QUAD GetDocumentQuad() const;

    int CountSelectedAreas() const;
    int CountChangedAreas() const;
    /// The images that a scan will deliver; up to kUnlimitedImages where pages follow one another.
    int CountAreasToScan() const;
    int GetAreaIndexForImage(int image) const;
    bool IsContinuousRun() const;
    /// Either of the host's two flags asks for page after page, outside a manual session.
    bool RepeatsPages() const;

    /// The area becomes the only selected one or, with toggle, joins or leaves the selection.
    void SelectArea(int n, bool toggle = false);
    void SetAreaSelection(AreaFlags flags, bool toggle);
    void SetAllAreasChecked(bool checked);
    void SelectAllAreas();
    /// After a rebuild: all selected, the first current, and checked as the source has it.
    void ResetAreaMarks();
    /// The last area, or the one zoomed in on, is only reset. The current index is left to the caller.
    void DeleteArea(int n);
    void DeleteSelectedAreas();
    /// For a two-sided source: area 1 becomes the twin of area 0, and both are selected.
    void MakeBackSideArea();

    // Frames (ConfigurationFrames.cpp)

    /// Checks no bounds. A frame in the feeder is centred.
    void SetAreaQuad(QUAD quad, int n = kCurrentArea);
    /// Resizes the current frame to typed lengths, as shown. False, and no change, when it does not fit.
    bool SetAreaInputSize(bool heightEdited, int width, int height);
    /// Sets the scale that gives the typed output length, as shown. False when it is out of range.
    bool SetOutputLength(std::wstring_view text, bool vertical);
    /// Chooses the film holder; an id of 0 or less keeps it.
    void SetSizeSelection(int id);
    FrameMargin GetFrameMargin() const;
    /// True when it changed.
    bool SetFrameMargin(FrameMargin margin);
    void FitAreaToFreeSize(int n);
    bool FitAreaToOutputSize(int n);
    /// Draws the current frame in to the edges of what it holds, and deletes it when that is nothing.
    void FitAreaToContent();
    bool CanSwapAspect() const;
    void SwapAspect();
    /// The detected frame that an area belongs to, with its margin.
    QUAD GetDetectedQuad(int n) const;
    /// Where an area's frame may lie: its thumbnail in thumbnail view, else the document.
    QUAD GetAreaBounds(int n = kCurrentArea) const;

    // Detected frames (ConfigurationDetection.cpp)

    void ResetDetection();
    /// No frame empties the list of its kind.
    void AddDetectedFrame(DetectedFrameKind kind, const std::optional<DEVICE_FRAME>& frame);
    /// Takes the holder and film type from the device's code; gives the code's upper byte, in place.
    int SetDetectedKind(std::uint16_t code);
    /// False for the feeder, and when film in thumbnail view has no frames.
    bool RebuildAreas(bool useHolder, bool setOrientation);
    bool RebuildPlatenAreas(bool forceWhole);
    bool RebuildFilmAreas(bool useHolder);
    /// For a scan without a preview, after its detection pass.
    void BuildAreasFromDetection();
    void DropDetectionForScanKind();
    void ClearLevelBForMonoNegative();

    // Setters (ConfigurationSetters.cpp). They act on the selected areas unless a comment says otherwise;
    // a bool result tells whether anything changed.

    /// The settings no longer are those of a favourite.
    void ForgetFavorite();
    /// Nor are the tone adjustments those of a tone favourite.
    void ForgetFavorites();
    void MarkAllAreasChanged();

    /// Gives the unit that goes with the destination.
    LengthUnit SetDestination(Destination destination);
    void SetUnit(LengthUnit unit);
    /// False when a fixed size did not fit.
    bool SetOutputSize(int id);
    bool SetResolution(int dpi);
    /// False when it is out of range.
    bool SetScale(double scale);
    void ApplyScale(double scale, int n);
    void ToggleKeepAspect();
    /// Every area.
    bool SetColorMode(int channels, int bits);
    /// Every area.
    bool SetFilmType(MediaType type);
    /// For colour or for grey, as the current area is.
    void SetColorMatchMode(ColorMatchMode mode);
    /// Every area; in thumbnail view the selected ones.
    void RotateAreas(OrientationStep step);

    // In multi-crop mode these act on every area.
    bool SetModeE(EnhanceMode mode);
    bool SetDocumentCategory(DocumentCategory category);
    void SetSwitchB(bool on);
    void SetSwitchC(bool on);
    bool SetSwitchD(bool on);
    bool SetLevelA(CorrectionLevel level);
    void SetGutterShadowLevel(CorrectionLevel level);
    bool SetLevelB(CorrectionLevel level);
    bool SetLevelC(CorrectionLevel level);
    bool SetLevelD(CorrectionLevel level, bool every = false);

    /// Every area.
    bool SetSwitchA(bool on);
    void SetPercentAuto(bool automatic);
    /// Also makes the percentage manual.
    void SetPercent(int percent);
    /// Back to 100, automatic.
    void ResetPercent();
    bool SetPercentGlobal(bool global);
    int GetEffectivePercent() const;

    // Tone setters (ConfigurationTone.cpp)

    bool ResetTones(bool onlySelected);
    bool SetBrightnessContrast(ToneControl control, int channel, int value);
    bool SetColorBalance(int index, int value);
    /// Takes the first kMaxCurvePoints points.
    bool SetToneCurve(int channel, std::span<const POINT> points);
    bool ResetToneCurves();
    bool SetLevels(LevelKind kind, int channel, int value);
    bool SetThreshold(int threshold);
    bool SetCurvePreset(int channel, CurvePreset preset);
    /// Every area.
    void SetMonitorGamma(int gamma);

    // Sizes (ConfigurationSizes.cpp)

    /// Empty for an unknown id.
    RECT GetSizeRect(int id = kPaperSize) const;
    LengthUnit GetSizeUnit(int id) const;
    std::wstring GetSizeName(int id) const;
    /// The whole area; in the feeder, letter or A4 by the locale.
    int GetDefaultPaperSize() const;
    /// Index of DEVICE_INFO::m_holderFrames for a holder's size id.
    static std::optional<int> HolderIndex(int sizeId);

    // The source (ConfigurationSource.cpp)

    int GetSourceId() const;
    int GetColorModeId(int n = kCurrentArea) const;
    bool IsNegativeFilm() const;
    bool IsPositiveFilm() const;
    bool IsFilmTypeZeroOneOrAuto() const;
    bool IsTwoSidedSource() const { return m_stat.IsTwoSided(); }
    bool IsScannerLineModel() const;
    bool IsOrdinaryScanKind() const;
    std::uint8_t GetDefaultOrientation() const;
    /// Call after m_sourceFlags took its new value: swaps the holder and view kept for each class.
    void SwitchSourceMemo(std::uint16_t oldSourceFlags);
    /// The group's colour mode and, with all, its corrections and resolution.
    void ApplyGroupDefaults(int sourceId, bool all);
    CorrectionContext GetCorrectionContext(int n = kCurrentArea) const;

    // Output, speed and limits (ConfigurationLimits.cpp)

    /// The output's height or width before it is turned, exactly as it is shown in a unit (default: the
    /// area's).
    double GetOutputLength(bool vertical, int n, std::optional<LengthUnit> unit = std::nullopt) const;
    /// The output's size in pixels before it is turned.
    SIZE GetOutputPixels(int n = kCurrentArea) const;
    /// In bytes.
    double GetAreaDataSize(int n = kCurrentArea) const;
    bool IsDataSizeOverLimit(int n = kCurrentArea) const;
    OutputLimit CheckOutputLimits() const;
    bool HasEnoughDiskSpace() const;
    ScanWarnings GetScanWarnings() const;
    int RoundScanResolution(int dpi) const;
    std::wstring FormatResolution(int n = kCurrentArea) const;
    void CountScan();
    int GetRateStep(int dpi) const;
    int GetRateStepSecond(int dpi) const;
    void SetRate(int dpi, int value);
    int GetRate(int dpi) const;

    // Favourites (ConfigurationFavorites.cpp)

    /// The lists that go with the current source and area.
    std::vector<FAVORITE_SETTING>& GetFavoriteList();
    std::vector<FAVORITE_TONE>& GetToneFavoriteList();
    /// Gives 0, or the paper size that the caller must switch to before calling again.
    int ApplyFavorite(int id);
    void ApplyToneFavorite(int id);

    // Preferences (ConfigurationPreferences.cpp)

    void FindDefaultProfiles(std::span<const COLOR_PROFILE_INFO> profiles);
    const wchar_t* GetProfilePath(ProfileKind kind, bool deviceDefault = false) const;
    void SetProfilePath(std::wstring_view path, ProfileKind kind);
    /// What a mode comes to for the current source and area.
    ColorMatchMode GetEffectiveColorMatchMode(ColorMatchMode mode) const;
    /// The same for the stored mode.
    ColorMatchMode GetEffectiveColorMatchMode() const;
    void SetSaveFolder(std::wstring_view folder);
    void SetScanSound(bool on, std::wstring_view path);
    void SetEndSound(bool on, std::wstring_view path);

    SharedList<OUTPUT_SIZE> m_paperOutputSizes;
    SharedList<OUTPUT_SIZE> m_pixelOutputSizes;
    IndexedArray<ToneFavoriteList, SharedList<FAVORITE_TONE>, 2> m_toneFavorites;
    IndexedArray<FavoriteList, SharedList<FAVORITE_SETTING>, 4> m_settingFavorites;
    DEVICE_INFO m_deviceInfo;
    STAT_BLOCK m_stat{};
    DIB_IMAGE m_previewImage;
    std::uint8_t m_savedAreaOrientation = 0; ///< The feeder's, kept while in compact mode.
    std::uint8_t m_savedAreaBackSideTurn = 0;
    std::uint8_t m_silentMode = 0;
    std::uint8_t m_silentStartHour = 0;
    std::uint8_t m_silentStartMinute = 0;
    std::uint8_t m_silentEndHour = 0;
    std::uint8_t m_silentEndMinute = 0;
    std::uint8_t m_autoPowerOff = 0;
    std::uint8_t m_autoPowerOn = 0;
    QUAD m_detectedQuad{};            ///< Around everything on the platen.
    SharedList<QUAD> m_detectedQuads; ///< Around each document on the platen.
    std::int32_t m_detectedSizeId = IDS_HOLDER_35MM_STRIP;
    std::int32_t m_detectedMediaType = 0; ///< A source id.
    SharedList<QUAD> m_detectedFilmQuads;
    std::array<CAreaSetting, kMaxAreas> m_areas;
    IndexedArray<SourceGroup, CAreaSetting, kSourceGroupCount> m_groupDefaults;
    IndexedArray<SourceMemo, BOOL, 3> m_thumbnailViewBySource{};
    IndexedArray<SourceMemo, std::int32_t, 3> m_sizeIdBySource{};
    CBitmap m_previewBitmap;
    std::int32_t m_spare = 0;
    std::int32_t m_configVersion = kConfigurationVersion;

private:
    bool ResumeStoredSession();
    void ResetArea(CAreaSetting& area, bool film, bool grey, std::optional<SourceGroup> group);
    void ResetPreviewState();
    void MakeFirstAreaCurrent();
    void ReleaseArea(int n);
    void ReleaseSurplusAreas(int oldCount);
    bool DetectsOneDocument() const;
    bool FitAreaToShape(int n, SIZE shape);
    FrameMargin STAT_BLOCK::*FrameMarginOfSource() const;
    void ApplyFavoriteArea(const CAreaSetting& favorite);

    CConfiguration* m_outer; ///< What Config() gave before; lies in the padding after the shared members.
};

CConfiguration& Config();
