// The one door to the data-source module: its callback, as a typed function for each operation, and its
// ImageDB. Outside a session the door is shut and everything fails, so no caller tests for a null pointer.
// A bool says whether the operation succeeded; an empty optional is a failure.
#pragma once

#include <jxvui/HostCallback.h>
#include <jxvui/JXVDB.h>
#include <jxvui/Settings.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace host
{
/// Opens the door. No worker may be running when it opens or shuts.
void Connect(HostCallback callback, ImageDB* images);
void Disconnect();
bool IsConnected();

/// The same corners in the order of the other side.
DEVICE_FRAME ToDeviceFrame(const QUAD& quad);
QUAD ToQuad(const DEVICE_FRAME& frame);

// The session.
using Path = wchar_t[MAX_PATH];
bool SetSaveFolder(const Path& folder);
bool SetStatusFolder(const Path& folder);
bool SendOptionByte(int optionByte);
bool SetSource(int sourceFlags);
bool SetAreaOption(int area, int percentGlobal);

// Every operation.
bool BeginOperation();
std::optional<READY_STATE> GetReadyState();
bool SetOperationState(DeviceOperation state);
std::optional<DEVICE_STATUS> GetDeviceStatus();

// The preview.
bool StartPreview(const SCAN_PARAM& param);
bool EndPreview();
bool SavePreview(const Path& statusFolder);
bool LoadPreview(const Path& statusFolder);
/// Whether the lines of the held preview follow anew.
std::optional<bool> QueryPreviewData(const IMAGE_PARAM& param);
bool ProcessImage(const IMAGE_PARAM& param);
std::optional<int> GetLoadFactor();
/// The normal speed, 1000, when the device does not say.
int GetSpeedFactor();
bool ReleaseArea(int area);
bool SetAreaParamEx(const SCAN_PARAM& param);

// Detection.
std::optional<int> GetDetectCount();
std::optional<DEVICE_FRAME> GetDetectFrame(int index);
/// The one frame around everything on the platen.
std::optional<DEVICE_FRAME> GetDocumentFrame();
std::optional<DEVICE_FRAME> SearchEdges(const DEVICE_FRAME& within);

// A scan.
bool SetAreaCount(int count);
bool SetAreaParam(const SCAN_PARAM& param);
bool StartScan(const SCAN_PARAM& param);
bool TransferArea(const SCAN_PARAM& param);
bool StartDetect(const SCAN_PARAM& param);
std::optional<DEVICE_FRAME> GetDetectRect();
bool ScanDetected(const SCAN_PARAM& param);
std::optional<RESULT_IMAGE> GetResultImage();

// Page by page.
std::optional<std::uint16_t> GetSource();
std::optional<bool> GetPageBusy();
bool SetNextPage(NextPage answer);
bool SetNextPageKind(int feedKind);
bool AckPageStatus(PageState state);

// The device itself.
std::optional<DEVICE_SETTING> ReadDeviceSetting(const DEVICE_SETTING& request);
bool WriteDeviceSetting(const DEVICE_SETTING& setting);
bool RunMaintenance(MaintenanceAction action);
/// A host message code, 0 when all is well.
std::optional<std::uint32_t> RunDiagnosis();

// Curves: one output level for each input level.
using Curve = std::array<std::uint8_t, 256>;
using Curves = std::array<Curve, kToneChannels>;
std::optional<Curve> GetBcCurve(const BC_CURVE_REQUEST& request);
std::optional<Curve> GetLevelsCurve(const LEVELS_CURVE_REQUEST& request);
std::optional<Curves> GetToneCurves(const TONE_PARAM& request);

// Favourite settings, by their position in the list.
bool FavoritesDialog(FavoritesDialogEvent event);
bool FavoriteSaved(int position);
bool FavoriteDeleted(int position);
bool FavoriteApplied(int position);

// ImageDB.

/// Fills the buffer with the next line of the current image, waiting for it.
bool ReadRingBuffer(std::span<std::uint8_t> line);
std::optional<bool> GetStartWriteRingBuffer();
/// The kind is ImageDB::kInputHistogram or kOutputHistogram.
std::optional<Histogram> GetImageStat(int kind);
std::optional<PROGRESS_INFO> GetProgressInfo();
void SetCancelFlag();
void SetErrorMessage(std::uint32_t code);
/// Waits for the module's transfer thread, ten seconds at most, and no longer once `keepWaiting` gives false.
void WaitThreadFlag(const std::function<bool()>& keepWaiting);
} // namespace host
