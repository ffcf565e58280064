// The resolution that goes with a destination. One table is read in two ways, which give different results.
#pragma once

#include <jxvui/SettingValues.h>

/// For an area or a group record that is set to its defaults.
int RecordDefaultResolution(Destination destination, bool freeSize, bool film);

/// For an area whose destination or size the user has just chosen.
int DestinationResolution(Destination destination, bool freeSize, bool film);
