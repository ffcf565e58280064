// How long a film scan will still take: a guess for each image from the device's measured speed, corrected by
// the pace of the image being scanned. Times are in milliseconds, and moments are tick counts. The worker
// feeds it and the progress window reads it.
#pragma once

#include "platform/Sync.h"

#include <cstdint>
#include <optional>
#include <vector>

class CConfiguration;
struct SCAN_PARAM;

/// The expected durations of an image's passes.
struct ImageCost
{
    double scan = 0; ///< The pass in visible light, with its processing.
    double dust = 0; ///< The infrared pass.
    bool hasDustPass = false;
    /// As `scan`, but with the fraction of the load factor; it counts once the infrared pass was measured.
    double exactScan = 0;
};

ImageCost ComputeImageCost(const CConfiguration& config, int area, const SCAN_PARAM& param);

struct ImageProgress
{
    int image = 0;
    std::uint32_t done = 0;
    std::uint32_t total = 0;
    DWORD readTick = 0; ///< When the device reported it.
};

class TimeEstimate
{
public:
    /// `extra` is the time that an image's long corrections add.
    void Start(int imageCount, int extra, DWORD now);
    void StartImage(DWORD now);
    /// Raises the estimate of an image to its cost.
    void Expect(int image, const ImageCost& cost);

    /// Nothing while no image has an estimate.
    std::optional<double> Remaining(const ImageProgress& progress, DWORD now);

private:
    struct Image
    {
        double estimate = -1; ///< Of its passes. Negative while it is not known, or the image is left out.
        ImageCost cost;
    };

    double Measure(const ImageCost& cost, const ImageProgress& progress, DWORD now);
    double MeasurePace(const ImageProgress& progress);
    void Correct(int image, double measured);

    CLock m_lock;
    std::vector<Image> m_images;
    int m_extra = 0;
    DWORD m_startTick = 0;
    DWORD m_imageStartTick = 0;
    std::optional<DWORD> m_tick200; ///< When the infrared pass ended.
    /// The first progress of the image that was seen. The image begins before it, by up to a query's pause.
    std::optional<ImageProgress> m_firstProgress;
};
