// For tests that scan much and look at nothing.
#pragma once

#include "source/DeviceModel.h"
#include "source/Page.h"

/// A glass so small that its images take no time.
inline sim::DeviceModel SmallFlatbed()
{
    sim::DeviceModel model = sim::Flatbed();
    model.platen = {2 * kUnitsPerInch, 2 * kUnitsPerInch};
    return model;
}

/// Keeps the device from collecting the pixels of its pages.
class Wastebasket : public sim::PageReceiver
{
public:
    bool BeginPage(const sim::PageFormat&) override { return true; }
    bool WriteLine(std::span<const std::uint8_t>) override { return true; }
    bool EndPage(bool) override { return true; }
};
