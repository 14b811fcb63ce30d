// Timers tick from the event loop's clock while their window is loaded; a modal window
// holds its caller until it is hidden, here by steps a test scripts beforehand.
#include "forms/controls.h"
#include "support/test_event_loop.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace facetrix::forms;

namespace {

// Runs timers and modal windows without real time or a real user. `TestEventLoop` supplies a clock
// that moves only when a test advances it, and scripted steps that run while a modal Show is
// waiting. The forms record ticks, answers and menu choices in plain members, which the tests read
// afterwards. A script has to be queued before the call that shows the modal window, because that
// call does not return until the window is hidden.
class ClockForm : public Form {
public:
    Label lblClock{*this, "lblClock"};
    Timer clockTimer{*this, "Timer4"};
    int ticks = 0;

    ClockForm() : Form("frmClock") {
        // The interval belongs to the design; the timer starts to count when the window is loaded,
        // not here.
        clockTimer.setInterval(1000);
        clockTimer.Tick = [this] { lblClock.setCaption(std::to_string(++ticks)); };
    }
};

TEST(Timers, TickFromTheTestClockWhileTheWindowIsLoaded) {
    TestEventLoop loop;
    Forms forms(loop);
    auto& f = forms.get<ClockForm>();
    loop.advance(5000);
    EXPECT_EQ(f.ticks, 0) << "not loaded yet";

    f.Load();
    // One millisecond short of the interval, so the next advance of 1 meets the edge exactly.
    loop.advance(999);
    EXPECT_EQ(f.ticks, 0);
    loop.advance(1);
    EXPECT_EQ(f.lblClock.Caption(), "1");
    // The clock goes from 1000 to 3500 after loading, passing the ticks due at 2000 and 3000 and
    // leaving 500 of the next interval.
    loop.advance(2500);
    EXPECT_EQ(f.ticks, 3) << "a long advance ticks as often as the timer fell due";

    f.clockTimer.setEnabled(false);
    loop.advance(3000);
    EXPECT_EQ(f.ticks, 3);
    f.clockTimer.setEnabled(true);  // the count starts afresh
    // Had the 500 left over before the pause been kept, this would already tick.
    loop.advance(999);
    EXPECT_EQ(f.ticks, 3);
    loop.advance(1);
    EXPECT_EQ(f.ticks, 4);

    f.Unload();
    EXPECT_EQ(loop.runningTimers(), 0u);
    loop.advance(5000);
    EXPECT_EQ(f.ticks, 4);
}

class AskForm : public Form {
public:
    TextBox txtAnswer{*this, "txtAnswer"};
    CommandButton cmdOK{*this, "cmdOK"};
    AskForm() : Form("frmAsk") {
        cmdOK.setCaption("&OK");
        // Hiding ends the modal wait but keeps the window loaded, so the caller can still read the
        // answer. Unloading here would put the text box back to its designed state.
        cmdOK.Click = [this] { Hide(); };
    }
};

class CallerForm : public Form {
public:
    CommandButton cmdAsk{*this, "cmdAsk"};
    std::vector<std::string> seen;
    CallerForm() : Form("frmCaller") {
        cmdAsk.Click = [this] {
            auto& ask = forms().get<AskForm>();
            seen.push_back("before");
            ask.Show(ShowMode::Modal);
            seen.push_back("after: " + ask.txtAnswer.Text());
        };
    }
};

TEST(ModalWindows, ShowWaitsUntilTheScriptAnswers) {
    TestEventLoop loop;
    Forms forms(loop);
    auto& caller = forms.get<CallerForm>();
    // Runs inside the modal Show that the click below leads to, which is why "answering" lands
    // between "before" and "after".
    loop.script([&] {
        auto& ask = forms.get<AskForm>();
        EXPECT_TRUE(ask.Visible());
        EXPECT_TRUE(ask.isModal());
        caller.seen.push_back("answering");
        ask.txtAnswer.userEdit("42", 2);
        ask.cmdOK.click();
    });
    caller.cmdAsk.click();
    EXPECT_EQ(caller.seen, (std::vector<std::string>{"before", "answering", "after: 42"}));
    EXPECT_FALSE(forms.get<AskForm>().isModal());
}

TEST(ModalWindows, AnUnansweredModalWindowIsReported) {
    TestEventLoop loop;
    Forms forms(loop);
    auto& caller = forms.get<CallerForm>();
    // With no script queued nothing could ever hide the window, so the test loop throws instead of
    // waiting forever.
    EXPECT_THROW(caller.cmdAsk.click(), std::logic_error);
}

TEST(ModalWindows, ShowingAShownWindowModallyFails) {
    Forms forms;
    auto& ask = forms.get<AskForm>();
    ask.Show();
    EXPECT_THROW(ask.Show(ShowMode::Modal), facetrix::vb::Failure);
}

class MenuForm : public Form {
public:
    Menu MnuTBC{*this, "MnuTBC"};
    // Members are built in declaration order, so the parent menu has to stand above the entries
    // that are given it.
    Menu MnuTBC1{*this, MnuTBC, "MnuTBC1"}, MnuTBC2{*this, MnuTBC, "MnuTBC2"};
    std::string chosen;
    MenuForm() : Form("frmMenu") {
        MnuTBC1.setCaption("Crown");
        MnuTBC2.setCaption("Pavilion");
        MnuTBC1.Click = [this] { chosen = "Crown"; };
        MnuTBC2.Click = [this] { chosen = "Pavilion"; };
    }
};

struct ChoosingHost : WindowHost {
    // The entry the next popup reports as chosen; null means the menu was closed without a choice.
    Menu* answer = nullptr;
    Menu* popupMenu(Form&, Menu&) override { return answer; }
};

TEST(ModalWindows, PopupMenuRunsTheChosenEntryBeforeReturning) {
    ChoosingHost host;  // outlives the windows, which tell it of their unloading at the end
    Forms forms;
    forms.setHost(&host);
    auto& f = forms.get<MenuForm>();
    EXPECT_EQ(f.MnuTBC.entries().size(), 2u);
    // `answer` is still null, so no entry's Click runs and `chosen` stays empty.
    f.PopupMenu(f.MnuTBC);
    EXPECT_EQ(f.chosen, "") << "cancelled";
    host.answer = &f.MnuTBC2;
    f.PopupMenu(f.MnuTBC);
    EXPECT_EQ(f.chosen, "Pavilion");
}

}  // namespace
