#pragma once
class CDlgScanResult : public CAppDialog
{
public:
    CDlgScanResult();   // then Create(parent)
    std::atomic<bool> m_open;
    // The worker's thread.
    void AddThumbnail(int lines, int width);
    /// `row` is a ring-buffer line of the given depth: (channels * bits * width + 7) / 8 bytes.
    void SetThumbnailRow(std::span<const BYTE> row, int line, int channels, int bits);
    void AddThumbnailItem();
    // Either thread.
    void Show(bool shown);
    /// Ends the window as its OK does.
    void Close();
};
