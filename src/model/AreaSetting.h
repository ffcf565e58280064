// One scan area: the shared record of its settings, and the three images that it owns.
#pragma once

#include "ids/Strings.h"
#include "model/DibImage.h"
#include "model/Sources.h"

#include <jxvui/Settings.h>

#include <optional>

/// The least scale, and the most that scale times resolution may come to.
constexpr double kMinScale = 0.25;
constexpr int kMaxScanResolution = 19200;

/// Levels, brightness, contrast and balance that change nothing, with straight curves.
TONE_SETTING NeutralTone(int gamma = kDefaultGamma, int threshold = kNeutralToneLevel);

/// Operations that depend on the source, the device or the monitor gamma take them from Config().
class CAreaSetting : public AREA_RECORD
{
public:
    CAreaSetting();
    /// Copies duplicate the images and count their histograms as new.
    CAreaSetting(const CAreaSetting& other);
    CAreaSetting& operator=(const CAreaSetting& other);
    CAreaSetting(CAreaSetting&& other) noexcept;
    CAreaSetting& operator=(CAreaSetting&& other) noexcept;
    ~CAreaSetting() = default;

    /// Takes another area's settings, but not its frame, histograms or images. Always marks a change.
    CAreaSetting& CopySettingsFrom(const CAreaSetting& from);
    /// Takes what a favourite decides. Afterwards m_changed tells whether the image will look different.
    void ApplyFavoriteSettings(const CAreaSetting& favorite);

    /// After a change of source or mode. Also resets size and resolution of all the selected areas.
    void ResetForSource();
    /// Sets up a newly drawn area with the output settings of another.
    void InitFromTemplate(const CAreaSetting& pattern);
    /// The category follows the group or, without one, the current source.
    void ResetCorrections(std::optional<SourceGroup> group = std::nullopt);
    /// Gives what ResetCurves gives.
    bool ResetTone();
    /// True when a curve was not straight.
    bool ResetCurves();
    void ClearHistograms();
    /// Frees the three images and clears the histograms, so that all are fetched again.
    void ReleaseImages();
    /// Unlocks the aspect and forgets the chosen size.
    void ClearChosenSize();

    /// The output follows the frame.
    bool IsFreeSize() const { return m_outputSizeId == IDS_SIZE_FREE; }
    /// The output size is a number of pixels, whatever the resolution.
    bool IsPixelSize() const;
    /// The resolution at which the output size counts in pixels: 300 for a pixel size.
    int OutputDpi() const;
    /// The scale at which the device really scans.
    double GetEffectiveScale() const;
    /// Brings output size and scale in line with the frame: a free size keeps its scale, a fixed one its
    /// size.
    /// Marks the area if that changes anything.
    void UpdateOutputSize();
    /// The scale at which the frame gives an output this wide; the present one for a frame of no width.
    double ScaleForOutputWidth(int width) const;

    /// Stores a value and marks the area changed if it differs. True when it did.
    template <class Field, class Value>
    bool Track(Field& field, const Value& value)
    {
        const auto converted = static_cast<Field>(value);
        if (field == converted)
            return false;
        field = converted;
        m_changed = TRUE;
        return true;
    }

    DIB_IMAGE m_frameImage;      ///< The frame's content, processed.
    DIB_IMAGE m_thumbImage;      ///< The area's own preview in thumbnail view.
    DIB_IMAGE m_frameInputImage; ///< The frame's content before the tone adjustments.

private:
    void TakeRecord(const AREA_RECORD& from);
    void TakeLookFrom(const CAreaSetting& from);
};
