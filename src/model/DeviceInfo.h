// What the session knows about the device and its driver. The data-source module shares its layout; ask the
// predicates instead of reading the capability bytes.
#pragma once

#include "model/SharedContainers.h"
#include "platform/String.h"

#include <jxvui/DeviceParams.h>
#include <jxvui/Exports.h>
#include <jxvui/Settings.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// Index of DEVICE_INFO::m_registryStrings.
enum class DriverValue
{
    Date,
    Version, ///< Without its last number.
    InstallDirectory,
    Manufacturer,
    ProductFamily
};

/// Index of DEVICE_INFO::m_sourceRects.
enum class SourceArea
{
    Platen,
    SecondPlaten,
    Film,
    Feeder
};

/// The film holders come in families, each offered as a whole.
enum class HolderFamily : uint8_t
{
    Strip = 0x01,
    Slide = 0x02,
    MediumFormat = 0x04,
    LargeFormat = 0x08
};

enum class HelpPage
{
    Basic = 0,
    Advanced = 1,
    Compact = 2, ///< Has no page of its own.
    Manual = 3
};

/// The capability bytes, as DeviceParams.h describes them.
struct CapabilityBytes
{
    LightSource lightSource = LightSource::Lamp;
    uint8_t interfaces = 0;
    uint8_t sources = kSourcePlaten | kSourceFilm | SOURCE_INFRARED;
    uint8_t platenDepths = 0;
    uint8_t filmDepths = 0;
    uint8_t feederDepths = 0;
    uint8_t platenProcessing = 0;
    uint8_t feederProcessing = 0;
    uint8_t fineFilmScan = 0xFF;
    SilentSupport silent{0xFF};
    uint8_t powerSettings = 0xFF;
    uint8_t autoPowerOn = 0xFF;
    AutoPowerOff autoPowerOff{0xFF};
    uint8_t maintenance = 0xFF;
    uint8_t diagnosis = 0xFF;
    uint8_t holders = 0xFF; ///< HolderFamily bits.
};

struct DEVICE_INFO
{
    /// Replaces what is known by the device's parameters and the driver's registry values. Keeps
    /// m_deviceName.
    void Load(const ENABLE_PARAM& param);
    void ReadDriverRegistry(std::wstring_view keyName);

    /// Asks the device, which knows only once it has been reached.
    void ReadConnectionKind();
    /// The same, unless it is known.
    void EnsureConnectionKind();

    std::wstring BuildHelpUrl(HelpPage page) const;

    // Model and connection
    /// One of the line whose model names contain "rine".
    bool IsScannerLineModel() const;
    bool HasAlternateGuide() const { return m_deviceVariant == kVariantAlternateGuide; }
    bool IsConnected() const { return m_connectionKind != 0; }
    bool IsNetworkConnected() const;
    bool HasNetworkInterface() const { return (m_caps.interfaces & CONNECTION_NETWORK) != 0; }

    // Sources
    bool HasFilmUnit() const { return (m_caps.sources & kSourceFilm) != 0; }
    bool HasHolder(HolderFamily family) const { return (m_caps.holders & static_cast<uint8_t>(family)) != 0; }
    /// One of the two plain feeder bits.
    bool HasFeeder() const { return (m_caps.sources & kSourceFeeder) != 0; }
    bool HasOneSidedFeeder() const { return (m_caps.sources & kSourceFeederOneSided) != 0; }
    bool HasTwoSidedFeeder() const { return (m_caps.sources & kSourceTwoSided) != 0; }
    /// How the feeder reads both sides, as it is added to the feeder options of a two-sided scan.
    uint8_t TwoSidedMethodBits() const
    {
        return m_caps.sources & (kSourceTwoSidedTurning | kSourceTwoSidedOnePass);
    }
    bool DeliversBackSideUpright() const { return (m_caps.autoPowerOn & OPTION_BACK_UPRIGHT) != 0; }
    bool OffersFeederOptionA() const { return HasFeeder() && (m_feederFlags & kFeederOptionA) != 0; }
    bool OffersFeederOptionB() const { return HasTwoSidedFeeder() && (m_feederFlags & kFeederOptionB) != 0; }

    // Scanning. Those with a settings block answer for its source.
    bool Has48BitColor(const STAT_BLOCK& stat) const;
    /// The platen or the film unit reads 16 bits a channel.
    bool HasSixteenBit() const;
    /// Its resolution and its medium-format holder can exceed the normal output limits.
    bool HasLargeImages() const;
    bool PlatenProcessesDirectly() const { return (m_caps.platenProcessing & PROCESSING_DIRECT) != 0; }
    bool FeederProcessesDirectly() const { return (m_caps.feederProcessing & PROCESSING_DIRECT) != 0; }
    bool MatchesColor(const STAT_BLOCK& stat) const;
    /// Progress and detection results follow the writing of the ring buffer, for the device or for the host.
    bool WaitsForRingBuffer(const STAT_BLOCK& stat) const;
    /// The source is lit by a lamp that has to warm up.
    bool NeedsWarmUp(const STAT_BLOCK& stat) const;

    // Corrections
    bool HasInfrared() const { return (m_caps.sources & SOURCE_INFRARED) != 0; }
    bool TakesInfraredLevel() const { return (m_caps.autoPowerOn & OPTION_INFRARED_LEVEL) != 0; }
    /// From 2400 dpi on, the infrared pass runs at half the resolution.
    bool HalvesInfraredResolution() const { return m_caps.lightSource != LightSource::FilmLamp; }
    bool HasFineFilmScan() const { return m_caps.fineFilmScan != 0; }
    bool HasBacklightCorrection() const;

    // Device settings
    SilentSupport GetSilentSupport() const { return m_caps.silent; }
    bool HasSilentMode() const { return m_caps.silent != SilentSupport::None; }
    /// Only on or off, kept in the settings and not by the device.
    bool HasSilentSwitch() const { return m_caps.silent == SilentSupport::Switch; }
    bool HasSilentSchedule() const;
    bool HasPowerSettings() const { return m_caps.powerSettings != 0; }
    bool HasAutoPowerOn() const { return m_caps.autoPowerOn == 1; }
    AutoPowerOff GetAutoPowerOff() const { return m_caps.autoPowerOff; }
    bool HasAutoPowerOff() const;
    bool HasAutoPower() const { return HasAutoPowerOn() || HasAutoPowerOff(); }
    bool HasMaintenance() const { return m_caps.maintenance != 0; }
    bool HasCalibration() const { return (m_caps.maintenance & MAINTENANCE_CALIBRATION) != 0; }
    bool HasFilmCalibration() const { return HasCalibration() && HasFilmUnit(); }
    bool HasScannerSetting() const { return (m_caps.maintenance & MAINTENANCE_SCANNER_SETTING) != 0; }
    bool HasDiagnosis() const { return m_caps.diagnosis != 0; }

    IndexedArray<DriverValue, SharedString, 16> m_registryStrings;
    CString m_sourceName; ///< Names the driver's registry key.
    CString m_modelName;
    CString m_deviceName; ///< Names the status folder.
    CString m_param2Text;
    uint8_t m_connectionKind = 0;
    CapabilityBytes m_caps;
    int32_t m_baseResolution = 0; ///< Of the preview, except for film and when zoomed.
    int32_t m_filmPreviewResolution = 0;
    std::array<int32_t, 3> m_pageLoopResolutions{}; ///< Platen, film, feeder.
    int32_t m_maxResolution = 0;                    ///< Of the platen.
    int32_t m_maxResolutionLimited = 0;             ///< Of the film unit.
    int32_t m_maxResolutionSecond = 0;              ///< Of the feeder.
    SharedList<int32_t> m_resolutions;              ///< Of the film unit.
    SharedList<int32_t> m_resolutions2;             ///< Of its infrared pass.
    IndexedArray<SourceArea, RECT, 4> m_sourceRects{};
    uint32_t m_feederFlags = 0; ///< The feeder options that the device has, and their defaults.
    std::array<SharedList<RECT>, kHolderCount> m_holderFrames; ///< Relative to the film area.
    std::array<uint8_t, kHolderCount> m_holderOrientation{};

    // Each pair of limits is indexed by whether the large ones are in use.
    std::array<double, 2> m_maxDataGiB{};
    std::array<int32_t, 2> m_maxWidthPixels{};
    int32_t m_hostMaxWidth = 0; ///< In pixels, or kNoHostLimit.
    std::array<int32_t, 2> m_maxHeightPixels{};
    int32_t m_hostMaxHeight = 0;

    uint8_t m_defaultThreshold = kNeutralToneLevel;
    uint8_t m_deviceVariant = 0;
    std::array<uint32_t, 4> m_reserved{};
    ProfilePaths m_defaultProfiles{};
    int32_t m_year = 0;
    SharedString m_productTitle;
    SharedList<CString> m_helpStrings; ///< The device and its type, as the on-line help knows them.
};
