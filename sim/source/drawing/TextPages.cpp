// The pages are measured in millimetres.
#include "source/drawing/Drawings.h"

#include <array>
#include <string>

namespace sim
{
namespace
{

constexpr double kLeft = 24;
constexpr double kRight = 186;
constexpr double kLeading = 6.2;
constexpr Color kPaper = 0xF8F7F2;
constexpr Color kInk = 0x18181C;
constexpr Color kAccent = 0x1C5C9C;

constexpr std::array kTitles{L"A summer in the mountains",   L"Up with the morning wind",
                             L"The road through the fields", L"An evening under sail",
                             L"The keeper of the light",     L"Home by the night ferry"};

constexpr std::array kSentences{
    L"We left before sunrise, with two cameras and far more film than we could ever use.",
    L"The map promised an easy walk, but the map had been drawn by an optimist.",
    L"By noon the light had turned hard and white, so we sat down and waited for it to soften.",
    L"A farmer showed us the short way, which took only an hour longer than the long one.",
    L"Nobody spoke for a while; there was nothing that the view had not already said.",
    L"The best picture of the day was the one we took by accident, while changing lenses.",
    L"Supper was bread, cheese and the last of the apples, and nothing has tasted better since.",
    L"Years later the prints turned up in a shoe box, a little faded and entirely out of order.",
    L"Each of them brought back a sound or a smell that we thought we had forgotten.",
    L"The weather held until evening, when the wind came round and brought the clouds with it.",
    L"We wrote the date on every roll and promised ourselves to come back next year."};

// Returns where the next line would be.
double Paragraph(Canvas& canvas, double top, std::size_t firstSentence)
{
    constexpr std::size_t kLettersInLine = 88;
    std::wstring text;
    for (std::size_t sentence = firstSentence; sentence < firstSentence + 4; ++sentence)
    {
        text += std::wstring(kSentences[sentence % kSentences.size()]) + L' ';
    }
    for (std::size_t start = 0; start < text.size(); top += kLeading)
    {
        const std::size_t end = text.rfind(L' ', start + kLettersInLine);
        canvas.Text(std::wstring_view(text).substr(start, end - start), {kLeft, top}, {4.4}, kInk);
        start = end + 1;
    }
    return top + kLeading / 2;
}

void BarChart(Canvas& canvas, Random& random, Point topLeft, Point bottomRight)
{
    constexpr int kBars = 6;
    const double pitch = (bottomRight.x - topLeft.x) / kBars;
    for (int bar = 0; bar < kBars; ++bar)
    {
        const double left = topLeft.x + pitch * (bar + 0.2);
        canvas.Box({left, random.Between(topLeft.y, bottomRight.y - 12)}, {left + pitch * 0.6, bottomRight.y},
                   {bar % 3 == 2 ? 0xE08828 : kAccent});
    }
    canvas.Line({topLeft.x, bottomRight.y}, bottomRight, 0.3, {kInk});
}

} // namespace

Canvas DrawTextPage(int number, int width)
{
    Canvas canvas(width, width * 297 / 210, 210, kPaper);
    Random random(number);
    const auto chapter = static_cast<std::size_t>(number - 1);

    // The print on the other side shows through.
    for (int line = 0; line < 36; ++line)
    {
        const double top = 52 + line * kLeading;
        canvas.Box({kLeft + random.Between(0, 14), top}, {kRight, top + 2.2}, {0xF1F0EC});
    }

    canvas.Text(L"Page " + std::to_wstring(number), {kLeft, 14}, {14, false, true}, kAccent);
    canvas.Line({kLeft, 33}, {kRight, 33}, 0.6, {kAccent});
    canvas.Text(kTitles[chapter % kTitles.size()], {kLeft, 38}, {8, true, true}, kInk);

    double top = Paragraph(canvas, 53, chapter * 3);
    top = Paragraph(canvas, top, chapter * 3 + 4);
    canvas.Paste(DrawPhotograph(number - 1, canvas.ToPixels(96)), {kLeft, top + 2});
    BarChart(canvas, random, {128, top + 8}, {kRight, top + 66});
    canvas.Text(L"The view, and the miles that we walked each day.", {kLeft, top + 68}, {3.4, false},
                0x585860);
    top = Paragraph(canvas, top + 78, chapter * 3 + 8);
    Paragraph(canvas, top, chapter * 3 + 1);

    canvas.Text(L"\u2013 " + std::to_wstring(number) + L" \u2013", {100, 278}, {4.4}, kInk);
    return canvas;
}

} // namespace sim
