// The inside of a Device, shared by the files that answer the host codes by topic.
#pragma once

#include "source/Bed.h"
#include "source/Device.h"
#include "source/Pipeline.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace sim
{

Call RecordCall(HostCode code, const void* in);

// One lock guards every member. A call holds it while it is answered, except while it waits.
class Device::Scanner
{
public:
    using Lock = std::unique_lock<std::mutex>;

    Scanner(DeviceModel model, const Originals& originals);
    ~Scanner();

    bool Receive(HostCode code, const void* in, void* out);
    // Records a call that is to sleep for Faults::stuckCall, and says for how long.
    std::optional<std::chrono::milliseconds> Stick(HostCode code, const void* in);
    void Stop();

private:
    friend class Device;

    // What the module keeps of a preview: enough to see the same again. It is also the file's content.
    struct Preview
    {
        std::uint16_t source;
        std::int32_t resolution;
        RECT area;
        IMAGE_PARAM sentAs;                  // the colour mode and the film type of the lines sent last
        std::array<DEVICE_FRAME, 30> frames; // of each thumbnail
    };

    // Scanner.cpp
    bool Answer(Lock& lock, HostCode code, const void* in, void* out);
    bool AnswerAboutDevice(Lock& lock, HostCode code, const void* in, void* out);
    [[nodiscard]] Bed CurrentBed(std::uint16_t source, const IMAGE_PARAM& param) const;

    // ScannerPasses.cpp: the device's thread, its time and its faults.
    using LineWriter = std::function<bool(int line)>;
    void StartThread(Lock& lock, std::function<void()> work);
    void JoinThread(Lock& lock);
    void StartPass(Lock& lock, std::function<bool()> work);
    void EndPass(bool complete);
    void BeginMoving(const SCAN_PARAM& param);
    bool GetReady();
    bool RunLines(int lines, double seconds, const LineWriter& write);
    // False when the operation was interrupted meanwhile.
    bool Spend(Lock& lock, double seconds);
    bool WaitWhile(Lock& lock, const std::function<bool()>& condition);
    bool Hold(Lock& lock, const std::function<bool()>& condition);
    [[nodiscard]] bool Interrupted() const;
    void Report(std::uint32_t code) const;

    // ScannerPreview.cpp
    bool AnswerAboutPreview(Lock& lock, HostCode code, const void* in, void* out);
    bool StartPreview(Lock& lock, const SCAN_PARAM& param);
    bool ResendPreview(Lock& lock, const IMAGE_PARAM& param, void* out);
    bool ProcessImage(Lock& lock, const IMAGE_PARAM& param);
    std::pair<DEVICE_FRAME, SIZE> LocateArea(Preview& preview, const IMAGE_PARAM& param);
    void SendLines(Lock& lock, std::vector<std::uint8_t> bytes);
    bool SavePreview(const wchar_t* folder) const;
    bool LoadPreview(const wchar_t* folder);
    [[nodiscard]] DEVICE_FRAME DetectedFrame(const std::int32_t* index) const;
    [[nodiscard]] DEVICE_FRAME SearchEdges(const DEVICE_FRAME& search) const;

    // ScannerScan.cpp
    bool AnswerAboutScan(Lock& lock, HostCode code, const void* in, void* out);
    bool StartScan(Lock& lock, const SCAN_PARAM& param, bool deliver);
    bool CutImage(Lock& lock, const SCAN_PARAM& param);
    bool Deliver(const SCAN_PARAM& param, bool straighten, double seconds);
    // A film frame's infrared dust removal, once its lines are in. False when it was interrupted.
    bool RemoveDust(const SCAN_PARAM& param);
    bool SendResultImage(Lock& lock, RESULT_IMAGE& image);
    void PickUpSheet();
    bool FeedSheet();
    void RefillFeeder();
    DEVICE_STATUS Status();

    const DeviceModel m_model;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    std::atomic<bool> m_abandoned = false; // the thread's work is no longer wanted

    Originals m_originals;
    double m_timeScale = 0;
    DEVICE_SETTING m_setting{};
    std::function<void(std::uint32_t)> m_queueMessage;
    std::function<void(const Call&)> m_observer;
    const STAT_BLOCK* m_settings = nullptr;
    PageReceiver* m_receiver = nullptr;

    Faults m_faults; // those that count are counted down
    int m_holds = 0; // how many threads are being held
    bool m_breakPass = false;

    std::uint16_t m_source = kSourcePlaten;
    DeviceOperation m_operation = DeviceOperation::Idle;
    DeviceActivity m_activity = DeviceActivity::Idle;
    PageState m_button = PageState::Waiting;
    bool m_warm = false;
    SCAN_PARAM m_pass{}; // the last one
    Bed m_bed;           // as that pass saw it
    std::optional<Preview> m_preview;
    int m_lastArea = 0;
    int m_loadFactor = 4096;

    int m_sidesFed = 0; // a sheet that is scanned on one side only counts as two
    int m_pageNumber = 0;
    PaperStatus m_paperTrouble = PaperStatus::Ready;
    bool m_askedForPaper = false;

    std::vector<Call> m_calls;
    std::vector<Page> m_pages;
    DEVICE_FRAME m_lastFrame{}; // of the last page
    int m_failures = 0;
};

// Whether the colour mode is one that the device has.
bool IsColorMode(const IMAGE_PARAM& param);

template <typename Block>
const Block& In(const void* in)
{
    return *static_cast<const Block*>(in);
}

template <typename Block>
bool Out(void* out, const Block& block)
{
    std::memcpy(out, &block, sizeof block);
    return true;
}

// Counts a fault down; true when it strikes.
inline bool Strikes(int& countdown)
{
    return countdown > 0 && --countdown == 0;
}

inline RECT RectOf(const DEVICE_RECT& rect)
{
    return {rect.m_x, rect.m_y, rect.m_x + rect.m_width, rect.m_y + rect.m_height};
}

// What the pass takes at full device time.
double PassSeconds(const SCAN_PARAM& param);

// What the device answers for its speed during the pass: the milliseconds for a thousand of its lines, in
// the time that it really takes.
std::int32_t SpeedFactor(const SCAN_PARAM& param, const std::vector<std::uint32_t>& resolutions,
                         double timeScale);

} // namespace sim
