// The short exchanges with the data-source module that take their contents from the settings.
#pragma once

#include "base/Host.h"

#include <optional>

/// Tells the module of the areas that belong to a kept preview. False at the first failure.
bool SendAreaParams();

/// A module that refuses is asked to cancel.
bool SendOperationState(DeviceOperation state);

bool SendBeginOperation();

/// A save folder that does not exist becomes the temporary folder first.
void SendSaveFolder();

/// The next page is announced with a button of the device.
bool IsPageKindSource();

/// All the current area's tone adjustments, as one curve for each channel.
std::optional<host::Curves> ComputeToneCurves();
