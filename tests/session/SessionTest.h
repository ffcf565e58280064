// A session with the full window, run on the application object itself against a simulated scanner. The main
// window is a stand-in, so a test does what that would do.
#pragma once

#include "session/DlgProgress.h"
#include "source/DataSource.h"
#include "support/library/AppTest.h"

#include <jxvui/JXVDB.h>

#include <optional>

class SessionTest : public AppTest
{
protected:
    ~SessionTest() override { theApp.Disable(nullptr); }

    void Start(const sim::DeviceModel& model = sim::Flatbed(), const sim::Originals& originals = {},
               const ENABLE_PARAM& param = sim::WindowRequest())
    {
        theApp.Disable(nullptr);
        test::ClearSandbox();
        m_scanner.emplace(model, originals);
        m_scanner->Connect([](std::uint32_t code) { theApp.QueueHostMessage(code); }, &m_stat);
        ASSERT_TRUE(theApp.Enable(true, param, g_ImageDB, sim::Device::Callback));
        m_stat.m_thumbnailView = FALSE;
        m_config.SetResolution(75);
    }

    /// Under a modal progress window; gives the exit code.
    static UINT RunWorker(CDlgProgress::WorkerProc worker)
    {
        CDlgProgress progress;
        progress.m_pfnWorker = worker;
        progress.DoModal();
        return progress.m_exitCode;
    }

    /// The HostNotify bits that the next message of the host's loop brings.
    static std::uint32_t NextMessage()
    {
        MSG nothing{};
        return theApp.OnHostMessage(nothing);
    }

    std::optional<sim::Device> m_scanner;
};
