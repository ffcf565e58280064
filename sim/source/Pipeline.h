// Makes an image from a bed, line by line: crop and orientation, corrections, tone adjustments, colour mode.
#pragma once

#include "source/Bed.h"
#include "source/Page.h"
#include "source/Tone.h"

#include <jxvui/ScanParam.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace sim
{

using Histogram = std::array<std::array<std::uint32_t, 256>, TONE_PARAM::kChannels>;

// The block without its corrections, tone adjustments and orientation.
IMAGE_PARAM Uncorrected(const IMAGE_PARAM& param);

// How much longer than a plain one the image takes, in 1/4096.
int LoadFactor(const IMAGE_OPTIONS& options);

class Pipeline
{
public:
    // `size` is that of the image before param.m_orientation turns it; param.m_quad is not looked at.
    Pipeline(const Bed& bed, const DEVICE_FRAME& frame, SIZE size, int resolution, const IMAGE_PARAM& param);

    [[nodiscard]] const PageFormat& Format() const { return m_format; }

    // A line goes through these in their order; the last two may also come before Adjust.
    void Read(int line);
    void Adjust();
    void Count(Histogram& histogram) const;
    std::span<const std::uint8_t> Pack();

private:
    void ChooseCorrections(const IMAGE_OPTIONS& options);
    [[nodiscard]] Histogram Survey();
    void Apply(const std::array<Curve, TONE_PARAM::kChannels>& curves);
    void Saturate();
    void Filter();

    PageFormat m_format;
    Sensor m_sensor;
    Point m_corner{}; // of the image, on the bed
    Point m_across{}; // one pixel to the right
    Point m_down{};
    std::array<Curve, TONE_PARAM::kChannels> m_corrections{};
    std::array<Curve, TONE_PARAM::kChannels> m_tone;
    int m_saturation = 0; // what is added, in 1/16
    int m_sharpness = 0;  // in 1/16; below 0 it smooths
    int m_threshold;
    std::vector<Color> m_line;
    std::vector<std::uint8_t> m_packed;
};

} // namespace sim
