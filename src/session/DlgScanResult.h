// The window that shows a thumbnail of each page of a page-by-page scan. The transfer is not over until the
// user has closed it.
#pragma once

#include "model/DibImage.h"
#include "platform/Controls.h"
#include "platform/Sync.h"
#include "ui/AppDialog.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

/// A list box of numbered pictures, four to a row.
class CThumbnailList : public CListBox
{
public:
    /// Any thread, once the control exists. Only as much of the page is kept as a cell can show.
    void Add(const DIB_IMAGE& page);
    /// Gives each page that was added its item, and selects the last.
    void ShowNewPages();

protected:
    void OnSubclassed() override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    int m_cellSize = 0;
    CLock m_lock;
    std::vector<DIB_IMAGE> m_thumbnails;
};

class CDlgScanResult : public CAppDialog
{
public:
    CDlgScanResult();

    std::atomic<bool> m_open = false; ///< From its creation until it is closed.

    // The worker's thread: a page is announced, filled and handed over.

    void AddThumbnail(int lines, int width);
    /// `row` is a ring-buffer line of the given depth: (channels * bits * width + 7) / 8 bytes.
    void SetThumbnailRow(std::span<const std::uint8_t> row, int line, int channels, int bits);
    void AddThumbnailItem();

    // Either thread.

    void Show(bool shown);
    /// Ends the window as its OK does.
    void Close();

    /// The transfer has finished. A window that the user cannot see closes by itself.
    void EnableOk();

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    HBRUSH OnCtlColor(HDC dc, CWindow control, UINT message) override;
    void OnCancel() override;
    void OnDestroy() override;

private:
    static constexpr UINT kPageAddedMessage = WM_USER + 9;

    void PlaceAtPanel();

    CThumbnailList m_list;
    DIB_IMAGE m_page; ///< The one being received.
    std::atomic<bool> m_shown = false;
};
