// JXVDB.dll, where the data-source module and the library meet: ParamDB holds what the device can do, and
// ImageDB carries image lines, histograms, progress, the cancel request and an error code. Any thread may
// call either. A result of 0 means success.
#pragma once

#include <cstdint>
#include <memory>

#ifdef JXVDB_EXPORTS
#define JXVDB_API __declspec(dllexport)
#else
#define JXVDB_API __declspec(dllimport)
#endif

// Values by parameter id (DeviceParams.h). Reading one that is missing fails and leaves the outputs alone.
class JXVDB_API ParamDB
{
public:
    ParamDB();
    ~ParamDB();

    std::uint32_t GetParam(std::uint16_t id, std::uint8_t* value);
    std::uint32_t GetParam(std::uint16_t id, std::uint32_t* value);
    std::uint32_t GetParam(std::uint16_t id, std::uint32_t* values, int capacity, int* count);
    // The capacity includes the terminating zero; the count does not.
    std::uint32_t GetParam(std::uint16_t id, wchar_t* text, int capacity, int* count);

    // For the data-source module. A byte is set as a number.
    void SetParam(std::uint16_t id, std::uint32_t value);
    void SetParam(std::uint16_t id, const std::uint32_t* values, int count);
    void SetParam(std::uint16_t id, const wchar_t* text);
    void Clear();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

struct PROGRESS_INFO
{
    std::uint32_t m_total;
    std::uint32_t m_done;
    std::uint32_t m_spare[2];
};
static_assert(sizeof(PROGRESS_INFO) == 16);

class JXVDB_API ImageDB
{
public:
    static constexpr std::uint8_t kDeviceChannel = 1;  // the device's own data, on its way to the module
    static constexpr std::uint8_t kDisplayChannel = 2; // the lines for the library to show

    static constexpr int kInputHistogram = 4;  // of the last processed area, before its tone adjustments
    static constexpr int kOutputHistogram = 5; // and after them
    static constexpr int kHistogramBytes = 4 * 256 * sizeof(std::uint32_t); // master, red, green, blue

    static constexpr std::uint32_t kRingBufferBytes = 256 * 1024;

    ImageDB();
    ~ImageDB();

    // Waits for the next bytes of the display channel. Fails once the operation is cancelled or has an error,
    // and when the writer has finished with fewer.
    std::uint32_t ReadRingBuffer(std::uint8_t channel, std::uint8_t* buffer, std::uint32_t count,
                                 std::uint32_t* read);
    // Whether the device's data has begun to arrive. This and GetProgressInfo fail once the operation is
    // cancelled or has an error.
    std::uint32_t GetStartWriteRingBuffer(std::uint8_t channel, int* started);
    std::uint32_t GetProgressInfo(PROGRESS_INFO* progress);
    std::uint32_t GetImageStat(int kind, void* buffer, int size, int reserved);
    // Asks the module to stop the running operation.
    void SetCancelFlag();
    // Leaves a host message code (Exports.h) for the module to report.
    void SetErrorMessage(std::uint32_t code);
    // Waits for the module's transfer thread; fails when the time runs out first.
    std::uint32_t WaitThreadFlag(std::uint32_t milliseconds);

    // For the data-source module.
    void BeginOperation(); // forgets the cancel request, the error and the progress
    void OpenRingBuffer(); // drops unread bytes; readers now wait for more
    // Waits for room. Fails once the buffer is closed, or the operation is cancelled or has an error.
    std::uint32_t WriteRingBuffer(const std::uint8_t* bytes, std::uint32_t count);
    void CloseRingBuffer(); // nothing more is coming; what was written can still be read
    void SetStartWriteRingBuffer(bool started);
    void SetProgressInfo(std::uint32_t done, std::uint32_t total);
    void SetImageStat(int kind, const void* histogram);
    void SetThreadFlag(bool running);
    [[nodiscard]] bool GetCancelFlag() const;
    [[nodiscard]] std::uint32_t GetErrorMessage() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

extern JXVDB_API ParamDB g_ParamDB;
extern JXVDB_API ImageDB g_ImageDB;
