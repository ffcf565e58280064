// Works the open scanning window in place of a user.
#pragma once

#include "source/DataSource.h"

#include <string>

// Waits until the window has been painted, and saves and names its picture.
bool TakeScreenshot(sim::DataSource& source, const std::wstring& path);

// Previews, takes a screenshot unless the path is empty, and scans; true when all of it succeeded.
bool PreviewAndScan(sim::DataSource& source, const sim::Device& device, const std::wstring& screenshot);
