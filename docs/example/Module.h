// The shortest data-source module: a scanner with a blank sheet on its glass.
#pragma once

#include <windows.h>

#include <vector>

/// Shows the scanning window until it is closed, and gives the size in pixels of each image that was scanned.
std::vector<SIZE> AcquireImages(HWND host);
