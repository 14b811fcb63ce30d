/*
 * Checks three small windows through the controls a user presses: the about window's text and ways
 * to close, the viewer's data file, and the picture window's click. Each window comes from
 * program.forms, is loaded or shown, is driven by click, key or mouse calls, and is then judged by
 * isLoaded, by its captions or by the files in the program folder.
 */
#include "forms/windows/small_windows.h"

#include "app_home.h"
#include "common/progress_display.h"
#include "forms/forms.h"
#include "input/input_state.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

using namespace facetrix;
using facetrix::testing::AppHome;

TEST(AboutWindow, VersionAndModifiedLines) {
    EXPECT_EQ(versionLine(1, 2, 3), "Application Version : 1.2.3");
    // 07 is an octal literal equal to 7; the numbers are printed without leading zeros.
    EXPECT_EQ(versionLine(10, 0, 07), "Application Version : 10.0.7");
    const platform::DateTime midnight{2024, 3, 15, 0, 0, 0}, afternoon{2024, 3, 15, 14, 5, 9};
    // A time of exactly midnight leaves only the date in the line.
    EXPECT_EQ(modifiedLine(midnight), "               Modified : " + shortDateText(midnight));
    EXPECT_EQ(modifiedLine(afternoon),
              "               Modified : " + shortDateText(afternoon) + " " + timeText(afternoon));
}

TEST(AboutWindow, ShowsTheRunningProgramsFileAndClosesOnEnterEscOkOrAClick) {
    AppHome t(false);
    // A file of that name in the program folder, written now, is not the build.
    t.write("facetrix", "program");
    // The decoy is dated 49 hours ahead so that its modified line differs from that of the running
    // executable and the caption tells which of the two was read.
    std::filesystem::last_write_time(t.home() / "facetrix",
                                     std::filesystem::file_time_type::clock::now() + std::chrono::hours(49));
    auto& about = t.program.forms.get<FrmAbout>(t.program);
    about.Load();
    EXPECT_EQ(about.Exe.Caption().rfind("Application Version : ", 0), 0u);
    const auto changed = lastChangeOf(std::filesystem::read_symlink("/proc/self/exe"));
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(about.AppMod.Caption(), modifiedLine(*changed));
    EXPECT_NE(about.AppMod.Caption(), modifiedLine(*lastChangeOf(t.home() / "facetrix")));

    about.OK.click();
    EXPECT_FALSE(about.isLoaded());

    // The window is shown again for each key, since the one before closed it.
    for (int key : {13, 27}) {
        about.Show();
        about.keyPress(nullptr, key);
        EXPECT_FALSE(about.isLoaded()) << key;
    }
    about.Show();
    // Another key leaves the window open, and the mouse press then closes that same window.
    about.keyPress(nullptr, 'x');
    EXPECT_TRUE(about.isLoaded());
    about.Form_MouseDown(2, 0, 10, 10);
    EXPECT_FALSE(about.isLoaded());
}

TEST(DiamCalcViewer, RecutAndRefreshRewriteTheDataFile) {
    AppHome t(false);
    t.program.input.StoneParams[stone::Diameter] = "6.450";
    auto& viewer = t.program.forms.get<FrmDiamViewer>(t.program);
    viewer.Show();
    // "ACTUAL" is there to press, and changes nothing.
    EXPECT_TRUE(viewer.BtnActDCL.Enabled());
    viewer.BtnActDCL.click();
    EXPECT_FALSE(t.exists("DMC_Recut.txt"));
    EXPECT_TRUE(viewer.isLoaded());
    viewer.BtnRefresh.click();
    const std::string refreshed = t.read("DMC_Recut.txt");
    EXPECT_NE(refreshed.find("Diameter,mm=6.450"), std::string::npos);
    // Removing the file first proves that the recut button writes it itself, with the same content
    // as the refresh.
    std::filesystem::remove(t.home() / "DMC_Recut.txt");
    viewer.BtnRctDCL.click();
    EXPECT_EQ(t.read("DMC_Recut.txt"), refreshed);
    viewer.BtnHideDCL.click();
    EXPECT_FALSE(viewer.isLoaded());
}

TEST(PictureWindow, AClickOnThePictureClosesIt) {
    AppHome t(false);
    auto& picture = t.program.forms.get<frmImage>();
    picture.Show();
    picture.picture.setPicture("photo.jpg");
    picture.picture.Click();
    EXPECT_FALSE(picture.isLoaded());
}
