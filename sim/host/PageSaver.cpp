/*
 * Turns the calls for a page into one PNG file: BeginPage opens the next free name, WriteLine
 * appends to it, and EndPage finishes or drops it. The file lives in m_file between these calls,
 * and a failed write empties it, so WriteLine needs a BeginPage and earlier lines that succeeded.
 */
#include "host/PageSaver.h"

#include "host/Console.h"

#include <algorithm>

std::wstring PageSaver::NextPath()
{
    // The path is printed in the manner in which the folder was given.
    const bool closed = m_folder.ends_with(L'/') || m_folder.ends_with(L'\\');
    const wchar_t* separator = m_folder.find(L'\\') == std::wstring::npos ? L"/" : L"\\";
    std::wstring path;
    do
    {
        std::wstring number = std::to_wstring(++m_number);
        // Pads to three digits: 7 becomes 007. The min keeps the unsigned subtraction from
        // wrapping, so 1000 stays 1000.
        number.insert(0, 3 - std::min<std::size_t>(3, number.size()), L'0');
        path = m_folder + (closed ? L"" : separator) + L"scan-" + number + L".png";
    } while (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES);
    return path;
}

bool PageSaver::Check(bool written)
{
    if (!written)
    {
        // The path belongs to the file, so it is printed before the reset.
        PrintError(L"cannot write " + m_file->Path());
        m_file.reset();
    }
    return written;
}

bool PageSaver::BeginPage(const sim::PageFormat& format)
{
    return Check(m_file.emplace(NextPath()).Begin(format));
}

bool PageSaver::WriteLine(std::span<const std::uint8_t> line)
{
    return Check(m_file->WriteLine(line));
}

bool PageSaver::EndPage(bool complete)
{
    // An incomplete page is never finished, and resetting m_file then deletes what was written.
    const bool saved = complete && Check(m_file->Finish());
    if (saved)
    {
        PrintLine(m_file->Path());
    }
    m_file.reset();
    return saved;
}
