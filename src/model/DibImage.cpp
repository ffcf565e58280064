/*
 * Manages the pixel buffers of the received images and converts received lines into their rows.
 * Allocation, copying, moving and freeing take one process-wide lock that a thread may nest, since
 * these operations call each other. Row and ConvertDibLine take no lock, so the caller holds an
 * ImageLock around them. A typical path allocates an image, gets a Row and fills it through
 * ConvertDibLine.
 */
#include "model/DibImage.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace
{
// These need no construction or destruction, so images work while the library loads and unloads.
SRWLOCK g_imageLock = SRWLOCK_INIT;
// Atomic because threads that do not hold the lock read it too. 0 stands for no owner, as no
// thread has that id. The depth is touched only by the owner and needs no such care.
std::atomic<DWORD> g_imageLockOwner = 0;
int g_imageLockDepth = 0;

constexpr size_t kPixelSize = 3;

// Leaves out m_bits, so that each caller decides whether the pixels are duplicated or handed over.
void CopyDescription(const DIB_IMAGE& from, DIB_IMAGE& to)
{
    to.m_channels = from.m_channels;
    to.m_bitsPerChannel = from.m_bitsPerChannel;
    to.m_dirty = from.m_dirty;
    to.m_width = from.m_width;
    to.m_height = from.m_height;
    to.m_linesDone = from.m_linesDone;
    to.m_linesDoneZoomed = from.m_linesDoneZoomed;
    to.m_dataSize = from.m_dataSize;
    to.m_left = from.m_left;
    to.m_top = from.m_top;
    to.m_bmi = from.m_bmi;
}

std::span<uint8_t> RowOf(const DIB_IMAGE& image, int y)
{
    if (!image.HasPixels() || y < 0 || y >= image.m_height)
        return {};
    // Row 0 lies last in memory. With width 5 and height 3 a row takes 16 bytes, so row 0 starts
    // at byte 32, and the span covers 15 bytes without the padding.
    return {image.m_bits + (image.m_height - 1 - y) * DibRowSize(image.m_width), image.m_width * kPixelSize};
}

void PutDibLine1(std::span<const uint8_t> line, std::span<uint8_t> row)
{
    // Eight pixels a byte, highest bit first, with a set bit as white. Pixel 9 is bit 0x40 of byte
    // 1.
    const size_t width = std::min(line.size() * 8, row.size() / kPixelSize);
    for (size_t x = 0; x < width; ++x)
        std::fill_n(&row[x * kPixelSize], kPixelSize, (line[x / 8] & (0x80 >> (x % 8))) != 0 ? 255 : 0);
}

void PutDibLine8(std::span<const uint8_t> line, std::span<uint8_t> row)
{
    const size_t width = std::min(line.size(), row.size() / kPixelSize);
    for (size_t x = 0; x < width; ++x)
        std::fill_n(&row[x * kPixelSize], kPixelSize, line[x]);
}

void PutDibLine24(std::span<const uint8_t> line, std::span<uint8_t> row)
{
    const size_t size = std::min(line.size(), row.size());
    // Reverses each red-green-blue triple. An incomplete pixel at the end is dropped: 8 bytes give
    // two pixels.
    for (size_t at = 0; at + kPixelSize <= size; at += kPixelSize)
        std::reverse_copy(&line[at], &line[at] + kPixelSize, &row[at]);
}
} // namespace

ImageLock::ImageLock()
{
    // Another thread may change the owner at any moment, but never to this thread's id, so the
    // comparison is reliable without the lock.
    if (g_imageLockOwner != ::GetCurrentThreadId())
    {
        ::AcquireSRWLockExclusive(&g_imageLock);
        g_imageLockOwner = ::GetCurrentThreadId();
    }
    ++g_imageLockDepth;
}

ImageLock::~ImageLock()
{
    if (--g_imageLockDepth == 0)
    {
        // Cleared before the release. Afterwards it could overwrite the id of the next owner.
        g_imageLockOwner = 0;
        ::ReleaseSRWLockExclusive(&g_imageLock);
    }
}

DIB_IMAGE::DIB_IMAGE(const DIB_IMAGE& other)
{
    // Relies on m_bits starting as null, because CopyDibImage frees the target's buffer first.
    CopyDibImage(other, *this);
}

DIB_IMAGE::DIB_IMAGE(DIB_IMAGE&& other) noexcept
{
    *this = std::move(other);
}

DIB_IMAGE& DIB_IMAGE::operator=(const DIB_IMAGE& other)
{
    CopyDibImage(other, *this);
    return *this;
}

DIB_IMAGE& DIB_IMAGE::operator=(DIB_IMAGE&& other) noexcept
{
    const ImageLock lock;
    // Taken out before the free, so an image moved onto itself keeps its pixels. The source keeps
    // its description but has no buffer.
    uint8_t* bits = std::exchange(other.m_bits, nullptr);
    FreeDibImage(*this);
    CopyDescription(other, *this);
    m_bits = bits;
    return *this;
}

DIB_IMAGE::~DIB_IMAGE()
{
    // No lock: when the process ends, a worker may have been killed while it held it.
    std::free(m_bits);
}

bool DIB_IMAGE::Allocate(int width, int height)
{
    // Held across both steps, so that no other thread using the lock sees the buffer before it is
    // cleared.
    const ImageLock lock;
    if (AllocateForOverwrite(width, height))
        std::memset(m_bits, 0, m_dataSize);
    return HasPixels();
}

bool DIB_IMAGE::AllocateForOverwrite(int width, int height)
{
    const ImageLock lock;
    FreeDibImage(*this);
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_dirty = 1;
    m_bmi = {};
    m_bmi.bmiHeader = DibHeader(m_width, m_height);

    // Computed in 64 bits because m_dataSize is a signed 32-bit number. An image of 30000 x 30000
    // would need 2,700,000,000 bytes and gets no buffer. Width and height keep the requested size
    // even then, so callers have to test HasPixels.
    const uint64_t size = static_cast<uint64_t>(DibRowSize(m_width)) * m_height;
    if (size > 0 && size <= std::numeric_limits<int32_t>::max())
        m_bits = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size)));
    m_dataSize = HasPixels() ? static_cast<int32_t>(size) : 0;
    return HasPixels();
}

std::span<uint8_t> DIB_IMAGE::Row(int y)
{
    return RowOf(*this, y);
}

std::span<const uint8_t> DIB_IMAGE::Row(int y) const
{
    return RowOf(*this, y);
}

BITMAPINFOHEADER DibHeader(int width, int height)
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = std::max(width, 0);
    // A positive height marks the rows as bottom-up.
    header.biHeight = std::max(height, 0);
    header.biPlanes = 1;
    header.biBitCount = 24;
    return header;
}

void FreeDibImage(DIB_IMAGE& image)
{
    const ImageLock lock;
    // The pointer is null before the memory goes, so freeing twice does nothing.
    std::free(std::exchange(image.m_bits, nullptr));
}

void CopyDibImage(const DIB_IMAGE& from, DIB_IMAGE& to)
{
    // Freeing the target would otherwise destroy the source's pixels.
    if (&from == &to)
        return;
    const ImageLock lock;
    FreeDibImage(to);
    CopyDescription(from, to);
    if (from.HasPixels())
        to.m_bits = static_cast<uint8_t*>(std::malloc(from.m_dataSize));
    // Skipped both for a source without pixels and for a failed allocation.
    if (to.HasPixels())
        std::memcpy(to.m_bits, from.m_bits, from.m_dataSize);
}

void ConvertDibLine(std::span<const uint8_t> line, int depth, std::span<uint8_t> row)
{
    if (depth == 1)
        PutDibLine1(line, row);
    else if (depth == 8 || depth == 16)
        PutDibLine8(line, row);
    else if (depth == 24 || depth == 48)
        PutDibLine24(line, row);
}
