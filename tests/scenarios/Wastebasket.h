// For tests that scan much and look at nothing.
#pragma once

#include "source/Page.h"

class Wastebasket : public sim::PageReceiver
{
public:
    bool BeginPage(const sim::PageFormat&) override { return true; }
    bool WriteLine(std::span<const std::uint8_t>) override { return true; }
    bool EndPage(bool) override { return true; }
};
