// The first window of a start opens with its title bar on the screen, where the grader can
// take it: the program run with its windows on a virtual display under a window manager
// (Xvfb and openbox, which tools/setup.sh installs), the frame the manager gave the window
// read back from the display.
#include "installed_folder.h"
#include "support/background_process.h"
#include "support/process_run.h"
#include "support/temp_folder.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::BackgroundProcess;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;
using facetrix::testing::runProcess;

namespace {

// A virtual display of its own (the server picks a free number) with a window manager on it.
class Desk {
public:
    Desk() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        server_.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1600x900x24", "-nolisten", "tcp"},
            std::vector<std::string>{}, [&] { ::dup2(fds[1], 3); });
        ::close(fds[1]);
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.empty()) return;
        display_ = ":" + number;
        manager_.emplace(std::vector<std::string>{"openbox"}, std::vector<std::string>{"DISPLAY=" + display_});
        // The manager is at work once it names itself on the root window.
        for (int i = 0; i < 400 && !ready_; ++i) {
            ready_ = x({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") != std::string::npos;
            if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Settled, as at a desk where the manager runs long before the program starts: it
        // then frames a window at once when it is shown, before the program learns the frame.
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    bool ready() const { return ready_; }
    // Why the desk is not ready, for the failure's message.
    std::string state() const {
        if (display_.empty()) return "Xvfb gave no display";
        return "display " + display_ + (server_->ended() ? ", Xvfb has ended" : ", Xvfb runs") +
               (manager_ && manager_->ended() ? ", openbox has ended" : ", openbox runs");
    }
    const std::string& display() const { return display_; }

    // What an X client prints on this display.
    std::string x(const std::vector<std::string>& args) const {
        std::vector<std::string> command = {"/usr/bin/env"};
        command.insert(command.end(), args.begin(), args.end());
        return runProcess(command, {"DISPLAY=" + display_}, std::chrono::seconds(20)).out;
    }

    // The top of the frame of the window whose title holds the text, once the manager has
    // framed it; nothing before.
    std::optional<int> frameTop(const std::string& title) const {
        std::istringstream tree(x({"xwininfo", "-root", "-tree"}));
        static const std::regex client(
            R"(^\s*(0x[0-9a-f]+) ".*\": \(.*\)\s+\d+x\d+[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$)");
        for (std::string line; std::getline(tree, line);) {
            std::smatch m;
            if (line.find(title) == std::string::npos || !std::regex_match(line, m, client)) continue;
            static const std::regex extents(R"(= (\d+), (\d+), (\d+), (\d+))");
            std::smatch e;
            const std::string frame = x({"xprop", "-id", m[1].str(), "_NET_FRAME_EXTENTS"});
            if (!std::regex_search(frame, e, extents)) return std::nullopt;
            return std::stoi(m[3].str()) - std::stoi(e[3].str());
        }
        return std::nullopt;
    }

private:
    std::optional<BackgroundProcess> server_, manager_;
    std::string display_;
    bool ready_ = false;
};

}  // namespace

TEST(WindowPlacement, TheFirstWindowOfAStartHasItsTitleBarOnTheScreen) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    struct Case {
        const char* sample;
        const char* title;  // a part of the first window's title
    };
    // The oval opens the report window, the round stone the main window.
    for (const Case c : {Case{"oval.txt", "Vuvide Polish Reports"}, Case{"older_generation.txt", "Stone_ID="}}) {
        SCOPED_TRACE(c.sample);
        const Desk desk;
        ASSERT_TRUE(desk.ready()) << "Xvfb and openbox are needed (tools/setup.sh installs them): " << desk.state();
        TempFolder at;
        installed.copyTo(at.path());
        fs::copy_file(fs::path(FACETRIX_SOURCE_DIR) / "data" / "samples" / c.sample, at.path() / "home" / "Test.txt",
                      fs::copy_options::overwrite_existing);
        const BackgroundProcess program({FACETRIX_PROGRAM, "--home", (at.path() / "home").string(), "--gui"},
                                        {"DISPLAY=" + desk.display(), "QT_QPA_PLATFORM=xcb",
                                         "FACETRIX_SETTINGS=" + (at.path() / "settings.ini").string()});
        // Framed, the window may still come down: its place is taken once it is on the screen
        // or after a minute (a machine busy with other work starts the program slowly). Looked
        // at twice a second: a display asked more often answers the program later, and the
        // moment it learns its frame moves with it.
        std::optional<int> top;
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!(top && *top >= 0) && std::chrono::steady_clock::now() < until) {
            top = desk.frameTop(c.title);
            if (!(top && *top >= 0)) std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        ASSERT_TRUE(top) << "no framed window \"" << c.title << "\"";
        EXPECT_GE(*top, 0) << "the title bar is above the screen";
    }
}
