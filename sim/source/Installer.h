// What a driver's installer would leave on the machine.
#pragma once

#include "source/DeviceModel.h"

#include <windows.h>

namespace sim
{

// The registry values of the device and its product, and the colour profiles.
void InstallDriver(const DeviceModel& model);

// "NAME Reflective", with a film unit also "NAME Negative" and "NAME Positive", and a monitor's
// profile to match them to, in the system's colour directory.
void InstallColorProfiles(const DeviceModel& model);

// The display language of the next session, as if the user had chosen it.
void ChooseLanguage(const DeviceModel& model, LANGID language);

} // namespace sim
