// The window life cycle: created on first use, loaded on the first touch, unloaded back
// to its designed state, the unload's two chances to cancel, activation and key preview.
#include "forms/controls.h"
#include "platform/program_end.h"
#include "vb/failure.h"

#include <exception>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace facetrix::forms;

namespace {

// Records life-cycle events in a log that the tests compare as a whole, so a missing, extra or
// misplaced event fails. The form is created by `forms.get`, loaded by the first touch from
// outside, and may refuse to unload through two cancel values that a test sets beforehand. Further
// windows check unloading from within a close request, and the last tests follow property notices,
// repaints and failures through user roads, which may nest. The log is an ordinary member and
// survives an unload, so tests clear it before the part they measure.
class StatusForm : public Form {
public:
    Label lblStatus{*this, "lblStatus"};
    TextBox txtValue{*this, "txtValue"};
    ControlArray<TextBox> TeBox{*this, "TeBox", 0, 3};

    std::vector<std::string> log;
    // Copied into the handlers' cancel arguments; 0 lets the unload go on and 1 stops it.
    int cancelQuery = 0, cancelUnload = 0;

    StatusForm() : Form("frmStatus") {
        setCaption("Status");
        // Setting properties during construction does not load the window. The text is part of the
        // design, and Form_Load replaces it with "Ready".
        lblStatus.setCaption("Loading..");
        txtValue.KeyDown = [this](int& key, int) { log.push_back("txtValue_KeyDown " + std::to_string(key)); };
        // One handler serves the whole array and receives the index of the element that raised the
        // event.
        TeBox.on(&TextBox::GotFocus, [this](int i) { log.push_back("TeBox_GotFocus " + std::to_string(i)); });
    }
    void Form_Initialize() override { log.push_back("Initialize"); }
    void Form_Load() override {
        log.push_back("Load");
        lblStatus.setCaption("Ready");  // touching a control during the load does not load again
    }
    void Form_Activate() override { log.push_back("Activate"); }
    // `mode` tells who asked: the tests expect 1 for Unload called from code and 0 for the close
    // box.
    void Form_QueryUnload(int& cancel, int mode) override {
        log.push_back("QueryUnload " + std::to_string(mode));
        cancel = cancelQuery;
    }
    void Form_Unload(int& cancel) override {
        log.push_back("Unload");
        cancel = cancelUnload;
    }
    // The key comes by reference, so setting it to 0 keeps it from the control that has the focus.
    void Form_KeyDown(int& key, int shift) override {
        log.push_back("Form_KeyDown " + std::to_string(key));
        if (shift == ShiftMask::Ctrl) key = 0;  // the window keeps Ctrl keys to itself
    }
};

using Log = std::vector<std::string>;

TEST(FormLifeCycle, CreatedOnFirstUseAndLoadedOnFirstTouch) {
    Forms forms;
    auto& f = forms.get<StatusForm>();
    EXPECT_EQ(f.log, Log{"Initialize"});
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(&forms.get<StatusForm>(), &f) << "one object per window class";

    EXPECT_EQ(f.lblStatus.Caption(), "Ready") << "reading a control loads the window first";
    EXPECT_EQ(f.log, (Log{"Initialize", "Load"}));
    EXPECT_FALSE(f.Visible()) << "loaded, not shown";
    EXPECT_EQ(forms.loaded(), std::vector<Form*>{&f});

    // The window is loaded already, so touching an array element adds no second Load to the log.
    f.TeBox(2).setText("x");
    f.Show();
    EXPECT_EQ(f.log, (Log{"Initialize", "Load", "Activate"}));
}

TEST(FormLifeCycle, EveryKindOfTouchLoads) {
    const std::vector<std::pair<const char*, std::function<void(StatusForm&)>>> touches = {
        {"control property read", [](StatusForm& f) { (void)f.txtValue.Text(); }},
        {"control property write", [](StatusForm& f) { f.txtValue.setText("1"); }},
        {"array element", [](StatusForm& f) { (void)f.TeBox(3).Visible(); }},
        {"window property", [](StatusForm& f) { (void)f.Caption(); }},
        {"Hide", [](StatusForm& f) { f.Hide(); }},
        {"Show", [](StatusForm& f) { f.Show(); }},
    };
    for (const auto& [what, touch] : touches) {
        // Each touch needs a fresh window, since one loaded by an earlier touch would pass
        // whatever this one does.
        Forms forms;
        auto& f = forms.get<StatusForm>();
        touch(f);
        EXPECT_TRUE(f.isLoaded()) << what;
    }
}

TEST(FormLifeCycle, UnloadRestoresTheDesignAndTheNextTouchLoadsAgain) {
    Forms forms;
    auto& f = forms.get<StatusForm>();
    f.Show();
    f.txtValue.setText("typed");
    f.lblStatus.setCaption("Over");
    // An assertion that stops the test, because the checks after it mean nothing if the window
    // stayed loaded.
    ASSERT_TRUE(f.Unload());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(forms.loaded().empty());
    f.log.clear();

    EXPECT_EQ(f.txtValue.Text(), "") << "the unloaded window's controls are as designed";
    // "Ready" and not the designed "Loading.." because the read of txtValue above has already
    // loaded the window and run Form_Load.
    EXPECT_EQ(f.lblStatus.Caption(), "Ready");
    EXPECT_EQ(f.log, Log{"Load"}) << "a new load, no new Initialize";
    // The window was shown before the unload, but loading it again by a touch does not bring it
    // back on screen.
    EXPECT_FALSE(f.Visible());
}

TEST(FormLifeCycle, QueryUnloadAndUnloadCanCancel) {
    struct Case {
        int cancelQuery, cancelUnload;
        bool unloaded;
        Log log;
    };
    // A cancel in QueryUnload ends the matter before Form_Unload runs; a cancel in Form_Unload
    // comes after both events are logged. Either way the window stays loaded.
    const Case cases[] = {
        {0, 0, true, {"QueryUnload 1", "Unload"}},
        {1, 0, false, {"QueryUnload 1"}},
        {0, 1, false, {"QueryUnload 1", "Unload"}},
    };
    for (const Case& c : cases) {
        Forms forms;
        auto& f = forms.get<StatusForm>();
        f.Show();
        f.cancelQuery = c.cancelQuery;
        f.cancelUnload = c.cancelUnload;
        f.log.clear();
        EXPECT_EQ(f.Unload(), c.unloaded) << c.cancelQuery << c.cancelUnload;
        EXPECT_EQ(f.isLoaded(), !c.unloaded);
        EXPECT_EQ(f.log, c.log);
    }
}

TEST(FormLifeCycle, CloseBoxAsksWithItsOwnReason) {
    Forms forms;
    auto& f = forms.get<StatusForm>();
    f.Show();
    f.log.clear();
    EXPECT_TRUE(f.userClose());
    EXPECT_EQ(f.log, (Log{"QueryUnload 0", "Unload"}));
}

class OtherForm : public Form {
public:
    Label lbl{*this, "lbl"};
    OtherForm() : Form("frmOther") {}
};

class MainForm : public Form {
public:
    Label lbl{*this, "lbl"};
    // Owned by the test, which must set it before the window is closed, as the handlers use it
    // without a check.
    std::vector<std::string>* order = nullptr;
    MainForm() : Form("frmMain") {}
    // Closing the main window unloads every other window first, then itself.
    void Form_QueryUnload(int&, int) override {
        // Passing this window leaves it out, which is why one window is still counted on the next
        // line.
        forms().unloadAll(this);
        order->push_back("others gone: " + std::to_string(forms().loaded().size()));
        // Unloading from inside its own QueryUnload does not ask again: the handler is not entered
        // a second time, and Form_Unload runs before this call returns.
        Unload();
        order->push_back("after own unload");
    }
    void Form_Unload(int&) override { order->push_back("main Unload"); }
};

TEST(FormLifeCycle, AWindowCanUnloadTheOthersAndItselfFromQueryUnload) {
    Forms forms;
    std::vector<std::string> order;
    auto& main = forms.get<MainForm>();
    main.order = &order;
    main.Show();
    forms.get<OtherForm>().Show();
    // True although the handler had already unloaded the window; the close that is still under way
    // must not run Form_Unload again.
    EXPECT_TRUE(main.userClose());
    EXPECT_EQ(order, (std::vector<std::string>{"others gone: 1", "main Unload", "after own unload"}));
    EXPECT_TRUE(forms.loaded().empty());
}

TEST(FormLifeCycle, KeyPreviewSeesKeysFirstAndMayKeepThem) {
    struct Case {
        bool preview;
        int shift;
        Log log;
        int left;
    };
    // `left` is the key after all handlers. With preview on, Ctrl makes the form turn 65 into 0
    // and the box sees nothing; with preview off the form is not asked, so the same key reaches
    // the box unchanged.
    const Case cases[] = {
        {true, 0, {"Form_KeyDown 65", "txtValue_KeyDown 65"}, 65},
        {true, ShiftMask::Ctrl, {"Form_KeyDown 65"}, 0},
        {false, ShiftMask::Ctrl, {"txtValue_KeyDown 65"}, 65},
    };
    for (const Case& c : cases) {
        Forms forms;
        auto& f = forms.get<StatusForm>();
        f.setKeyPreview(c.preview);
        // Drops what creating the window and setting the property have logged, leaving the key
        // events alone.
        f.log.clear();
        EXPECT_EQ(f.keyDown(&f.txtValue, 65, c.shift), c.left);
        EXPECT_EQ(f.log, c.log) << c.preview << " " << c.shift;
    }
}

TEST(FormLifeCycle, FocusNeedsAShownWindowAndArrayEventsCarryTheIndex) {
    Forms forms;
    auto& f = forms.get<StatusForm>();
    // The failure comes from the window not being shown; the same call on the same element
    // succeeds after Show.
    EXPECT_THROW(f.TeBox(1).SetFocus(), facetrix::vb::Failure) << "hidden window";
    f.Show();
    f.log.clear();
    f.TeBox(1).SetFocus();
    EXPECT_EQ(f.ActiveControl(), &f.TeBox(1));
    EXPECT_EQ(f.log, Log{"TeBox_GotFocus 1"});
    EXPECT_THROW(f.TeBox(4), facetrix::vb::Failure);
    EXPECT_EQ(f.TeBox.UBound(), 3);
}

}  // namespace

TEST(FormFollowers, AFollowerThatOutlivesTheWindowObjectLeavesItAlone) {
    std::vector<Property> seen;
    Forms forms;
    auto& form = forms.get<StatusForm>();
    {
        // This follower ends with its block. Were it still listening, the caption "two" would be
        // recorded twice and `seen` would hold three entries.
        Subscription brief = form.observe([&](Form&, Property p) { seen.push_back(p); });
        form.setCaption("one");
    }
    Subscription kept = form.observe([&](Form&, Property p) { seen.push_back(p); });
    EXPECT_TRUE(kept.alive());
    form.setCaption("two");
    // Destroys the window object itself, where Unload would keep it for the next touch.
    forms.destroy<StatusForm>();
    EXPECT_FALSE(kept.alive()) << "the window object went first";
    kept.reset();  // touches nothing of it
    EXPECT_EQ(seen, (std::vector<Property>{Property::Caption, Property::Caption}));
}

TEST(FormRepaint, InsideARoadTheLoopRepaintsOutsideAtOnce) {
    Forms forms;
    auto& form = forms.get<StatusForm>();
    int repaints = 0;
    // Counts repaint notices alone, so the caption change inside the road below does not add to
    // the number.
    Subscription counted = form.observe([&](Form&, Property p) { repaints += p == Property::Refresh ? 1 : 0; });

    forms.refreshAfterRoad(form);
    EXPECT_EQ(repaints, 1) << "outside a road: at once";

    forms.runUserRoad([&] {
        forms.refreshAfterRoad(form);
        form.lblStatus.setCaption("Graded");
        forms.runUserRoad([&] { forms.refreshAfterRoad(form); });  // a road inside the road
        form.Refresh();                                            // asked for now: at once
    });
    // One from before the road and one from the direct Refresh. Neither the two deferred requests
    // nor the end of the inner road adds any.
    EXPECT_EQ(repaints, 2) << "the road's own repaints are left to the loop after it";
}

// A failure that ends a user's road is told once by the teller the program put in place,
// where it ends the road or the grader's step inside a road, and still reaches the road's
// caller; the end of the program is no failure. A timer's tick that fails as the one before
// it is not told again.
TEST(FailedRoad, IsToldOnceAndReachesItsCaller) {
    Forms forms;
    std::vector<std::string> told;
    forms.setFailureTeller([&](const std::exception& failure) { told.push_back(failure.what()); });
    const auto fails = [](const char* what) { return [what] { throw facetrix::vb::Failure(what); }; };

    EXPECT_THROW(forms.runUserRoad(fails("Path not found")), facetrix::vb::Failure);
    // The inner road tells the failure, and the outer one passes it on without telling it again.
    EXPECT_THROW(forms.runUserRoad([&] { forms.runUserRoad(fails("Type mismatch")); }), facetrix::vb::Failure);
    // A step in a window the road waits on fails and the window's loop goes on: the road too.
    forms.runUserRoad([&] {
        try {
            forms.runUserRoad(fails("Overflow"));
        } catch (const facetrix::vb::Failure&) {}
    });
    EXPECT_THROW(forms.runUserRoad([] { throw facetrix::ProgramEnd{}; }), facetrix::ProgramEnd);
    // The second "Division by zero" repeats the tick before it and is not told. "Overflow" is told
    // although a user's road failed with the same text earlier, so only the preceding tick counts.
    for (const char* what : {"Division by zero", "Division by zero", "Overflow"})
        EXPECT_THROW(forms.runTimerRoad(fails(what)), facetrix::vb::Failure);
    EXPECT_EQ(told, (std::vector<std::string>{"Path not found", "Type mismatch", "Overflow", "Division by zero",
                                              "Overflow"}));
}
