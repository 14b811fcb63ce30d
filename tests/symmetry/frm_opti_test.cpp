// The picture reader and the optical-symmetry tool: finding the stone, the section
// averages and their spread, and the settings the window keeps.

#include "symmetry/frm_opti.h"

#include "common/round_off.h"
#include "forms/forms.h"
#include "platform/settings.h"
#include "support/temp_program.h"
#include "symmetry/picture_files.h"
#include "symmetry/pixel_picture.h"
#include "vb/failure.h"
#include "vb/number.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

// Checks how pictures are decoded and how the FrmOpti window finds a bright stone in one, averages
// its sections and reports their spread. Pictures are built in memory from a function of x and y,
// so each expected number follows from the pattern. The window tests share one path: the fixture
// stores a threshold, Load reads it, loadPicture answers the file dialog and presses the button,
// and the results are then read from the window's fields and captions. Load has to come before the
// picture, since it restores the threshold and the section count.
constexpr int32_t kWhite = 255 + 256 * 255 + 65536 * 255;
// Packs red in the lowest byte, then green, then blue: rgb(1, 2, 3) is 1 + 512 + 196608 = 197121.
// Nothing is clamped, so a component above 255 would spill into the next one.
int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

TEST(PixelPicture, ReadsBitmapsAndJpegsFromTheTopLeft) {
    // Red grows with x and green with y, so a mirrored or upside-down reading fails, and the fixed
    // blue of 77 exposes swapped channels.
    auto pattern = [](int x, int y) { return rgb(x * 20, y * 30, 77); };
    const PixelPicture rgbBitmap = decodePicture(testing::bitmap(5, 3, pattern));
    ASSERT_EQ(rgbBitmap.width(), 5);
    ASSERT_EQ(rgbBitmap.height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(rgbBitmap.Point(x, y), pattern(x, y)) << x << "," << y;

    // With a palette the decoded points must be the palette's colours, not the indexes 0 and 1.
    const std::vector<int32_t> palette = {rgb(1, 2, 3), rgb(200, 100, 50)};
    auto checks = [&](int x, int y) { return palette[static_cast<std::size_t>((x + y) % 2)]; };
    const PixelPicture indexed = decodePicture(testing::bitmap(3, 2, checks, palette));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(indexed.Point(x, y), checks(x, y)) << x << "," << y;

    // JPEG is lossy, hence the tolerance of 2 around the grey that was put in.
    const PixelPicture jpeg = decodePicture(testing::greyJpeg(16, 8, 200));
    ASSERT_EQ(jpeg.width(), 16);
    EXPECT_NEAR(FrmOpti::GreyOf(jpeg.Point(7, 5)), 200, 2);

    // Column 5 is the first one past a width of 5. The answer -1 cannot be mistaken for a packed
    // colour, which is never negative.
    EXPECT_EQ(rgbBitmap.Point(-1, 0), -1);
    EXPECT_EQ(rgbBitmap.Point(5, 0), -1);
}

TEST(PixelPicture, RefusesWhatIsNoReadablePicture) {
    std::string truncated = testing::bitmap(40, 40, [](int, int) { return 0; });
    truncated.resize(truncated.size() - 10);
    std::string huge = testing::bitmap(2, 2, [](int, int) { return 0; });
    // Offset 18 of a bitmap holds its width and offset 22 its height. Only the header is changed
    // here, so the pixel data remains that of a 2 by 2 picture.
    testing::put32(huge, 18, 5000000);
    std::string manyPixels = huge;
    // Here neither side is extreme, but 8000 by 8000 asks for 64 million pixels.
    testing::put32(manyPixels, 18, 8000);
    testing::put32(manyPixels, 22, 8000);
    std::string lowestHeight = testing::bitmap(2, 2, [](int, int) { return 0; });
    testing::put32(lowestHeight, 22, 0x80000000u);  // a top-down height with no positive counterpart
    std::string jpeg = testing::greyJpeg(16, 16, 90);
    jpeg.resize(jpeg.size() / 3);
    const std::string cases[] = {
        "", "hello", "BM", truncated, huge, manyPixels, std::string("\xFF\xD8\xFF\xE0", 4), jpeg, lowestHeight};
    // The loop variable must stay a reference: the cut-short JPEG is recognised by its address as
    // cases[7]. A copy would never match, and a new entry placed before it shifts that index.
    for (const auto& bytes : cases) {
        try {
            decodePicture(bytes);
            // A JPEG cut short may still decode (libjpeg fills the rest); nothing else may.
            EXPECT_EQ(&bytes, &cases[7]) << "decoded " << bytes.size() << " bytes";
        } catch (const vb::Failure& f) {
            EXPECT_STREQ(f.what(), "Invalid picture");
        }
    }
}

TEST(PixelPicture, LinesStopAtTheEdges) {
    PixelPicture p(4, 3);
    // Both lines start and end outside the 4 by 3 picture. The vertical one is drawn second, so
    // the crossing at (2, 1) holds 9, while untouched pixels keep their initial 0.
    p.Line(-2, 1, 9, 1, 7);
    p.Line(2, -5, 2, 10, 9);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(p.Point(x, 1), x == 2 ? 9 : 7);
    EXPECT_EQ(p.Point(2, 0), 9);
    EXPECT_EQ(p.Point(0, 0), 0);
}

// A program of its own with the window fetched from it. The program is declared first because the
// window reference is initialised from it.
struct OptiFixture {
    TempProgram t;
    FrmOpti& window = t.program.forms.get<FrmOpti>(t.program);

    OptiFixture(const std::string& threshold = "170") {
        t.program.settings.set("SOFTWARE\\Brillora\\Settings", "LastBKG", threshold);
    }
    // The dialog's answer is queued before the click that asks for it. The file is called
    // stone.bmp whatever the bytes are, so content that is no picture can go the same way.
    void loadPicture(const std::string& bytes) {
        t.dialogs.answerOpenFile(t.write("stone.bmp", bytes).string());
        window.BtnOK_Click();
    }
    std::string setting(const char* name) { return t.program.settings.get("SOFTWARE\\Brillora\\Settings", name); }
};

TEST(FrmOptiWindow, LoadRestoresTheThresholdAndStartsWithFourSections) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    // An empty stored threshold stays empty instead of turning into a default. The fixture never
    // stores LastSEC, so the "4" found there was written by Load.
    for (const Case c : {Case{"120", "120"}, Case{"", ""}}) {
        OptiFixture f(c.stored);
        f.window.Load();
        EXPECT_EQ(f.window.BGValue.Text(), c.shown);
        EXPECT_EQ(f.window.MJSteps.Text(), "4");
        EXPECT_EQ(f.setting("LastSEC"), "4");
        EXPECT_EQ(f.setting("LastBKG"), c.shown);
    }
}

TEST(FrmOptiWindow, FindsTheStoneAsTheBrightPixels) {
    struct Case {
        const char* what;
        int width, height;
        std::string threshold;
        int minX, maxX, minY, maxY, cx, cy, r;
    };
    // The radius is half the stone's width, not its height: the second case gives (28 - 2) / 2 =
    // 13 though half its height is 23, the third (58 - 2) / 2 = 28. The search leaves out a
    // margin, so a fully lit picture 30 wide yields columns 2 to 28.
    const Case cases[] = {
        {"a block inside", 60, 50, "170", 18, 42, 13, 37, 30, 25, 12},
        {"touching every margin", 30, 50, "170", 2, 28, 2, 48, 15, 25, 13},
        {"empty threshold: every lit pixel", 60, 50, "", 2, 58, 2, 48, 30, 25, 28},
    };
    for (const auto& c : cases) {
        OptiFixture f(c.threshold);
        f.window.Load();
        const bool block = std::string(c.what) == "a block inside";
        const bool lit = std::string(c.what).starts_with("empty");
        f.loadPicture(testing::bitmap(c.width, c.height, [&](int x, int y) {
            if (lit) return x % 2 ? rgb(3, 0, 0) : kWhite;
            // The conditional binds more loosely than ||, so this reads as (not a block, or inside
            // it) ? white : black.
            return !block || (x >= 18 && x <= 42 && y >= 13 && y <= 37) ? kWhite : 0;
        }));
        const FrmOpti& w = f.window;
        EXPECT_EQ(std::vector<int>({w.minX, w.maxX, w.minY, w.maxY, w.cx, w.cy, w.r}),
                  std::vector<int>({c.minX, c.maxX, c.minY, c.maxY, c.cx, c.cy, c.r}))
            << c.what;
        EXPECT_TRUE(w.BtnOK.Enabled());
        EXPECT_TRUE(w.BtnCHECK.Enabled());
        EXPECT_FALSE(w.pBar.Visible());
        // A light grey mark stands five columns left of the stone if that column exists. For the
        // block it is column 13; for the other cases it would be -3, where Point gives -1 and both
        // sides are false.
        EXPECT_EQ(w.workingPicture().Point(w.minX - 5, 1) == rgb(220, 220, 220), w.minX - 5 >= 0) << c.what;
    }
}

TEST(FrmOptiWindow, EvenSectionsGiveAHundredPercent) {
    OptiFixture f;
    f.window.Load();
    f.window.MJSteps.setListIndex(4);
    EXPECT_EQ(f.setting("LastSEC"), "32");
    f.loadPicture(testing::bitmap(
        60, 50, [](int x, int y) { return x >= 18 && x <= 42 && y >= 13 && y <= 37 ? rgb(240, 200, 180) : 0; }));
    EXPECT_EQ(f.window.greyList.size(), 32u);
    EXPECT_EQ(f.window.sWper.Caption(), "100%");
    // The plain mean of the channels gives this: (240 + 200 + 180) / 3 = 206.67, rounded to 207.
    EXPECT_EQ(f.window.sWmin.Caption(), "207");
    // Despite its name the caption holds the spread between sections, which is 0 for a stone of
    // one colour.
    EXPECT_EQ(f.window.sWavg.Caption(), "0");
    EXPECT_EQ(f.window.sRmax.Caption(), "240");
    EXPECT_EQ(f.window.sGper.Caption(), "100");

    // Closed and opened again, the window knows no stone: nothing to calculate.
    f.window.Unload();
    f.window.Load();
    EXPECT_EQ(f.window.r, 0);
    f.window.BtnCHECK_Click();
    // The list holds one prompt, so the earlier successful load and calculation raised none.
    EXPECT_EQ(f.t.dialogs.prompts(), std::vector<std::string>({"SET BACKGROUND PROPERLY"}));
}

TEST(FrmOptiWindow, TwoSectionsAreTheUpperAndTheLowerHalf) {
    OptiFixture f;
    f.window.Load();
    f.window.MJSteps.setListIndex(0);
    const int32_t lower = rgb(200, 180, 255);
    f.loadPicture(testing::bitmap(60, 50, [&](int x, int y) {
        if (x < 18 || x > 42 || y < 13 || y > 37) return 0;
        // The centre row 25 is still white, so the halves do not split exactly at the colour
        // change.
        return y <= 25 ? kWhite : lower;
    }));
    const FrmOpti& w = f.window;
    ASSERT_EQ(w.redList.size(), 2u);
    EXPECT_EQ(w.redList[0], 255);
    EXPECT_EQ(w.greenList[0], 255);
    // The lower half's red is 200, so an average above that means some of its samples fell on
    // white pixels.
    EXPECT_GT(w.redList[1], 200);
    EXPECT_LT(w.redList[1], 215);
    EXPECT_EQ(w.sBavg.Caption(), "0");
    EXPECT_EQ(w.sBper.Caption(), "100");
    // The spread is the brighter section less the darker one. A spread of 50 would give (255 - 50)
    // / 255 * 100 = 80.39 percent.
    const int dev = 255 - w.redList[1];
    EXPECT_EQ(w.sRavg.Caption(), vb::CStr(dev));
    EXPECT_EQ(w.sRper.Caption(), vb::CStr(xPublicVar::RoundOff((255.0 - dev) / 255 * 100, 2)));
}

TEST(FrmOptiWindow, SamplesOutsideThePictureCountAsDarkRed) {
    OptiFixture f;
    f.window.Load();
    f.loadPicture(testing::bitmap(200, 20, [](int, int) { return kWhite; }));
    // Half of columns 2 to 198 is 98, while the picture has only 20 rows, so the circle reaches
    // far above and below it.
    EXPECT_EQ(f.window.r, 98);
    ASSERT_EQ(f.window.greenList.size(), 4u);
    EXPECT_LT(f.window.greenList[0], 255);
    EXPECT_EQ(f.window.redList[0], f.window.greenList[0] + 1);  // most samples lie outside
    EXPECT_EQ(f.window.blueList[0], f.window.greenList[0]);
}

TEST(FrmOptiWindow, WithoutAStoneOrAPictureNothingIsCalculated) {
    // White has a grey of 255 and a pixel must be brighter than the threshold to count, so at 255
    // no stone is found: minX keeps -99 and the radius 0.
    OptiFixture f("255");
    f.window.Load();
    f.loadPicture(testing::bitmap(20, 20, [](int, int) { return kWhite; }));
    EXPECT_EQ(f.window.minX, -99);
    EXPECT_EQ(f.window.r, 0);
    EXPECT_EQ(f.t.dialogs.prompts(), std::vector<std::string>({"SET BACKGROUND PROPERLY"}));
    EXPECT_TRUE(f.window.greyList.empty());

    OptiFixture cancelled;
    cancelled.window.Load();
    // An empty path stands for a cancelled dialog. That is no error: no prompt appears, but there
    // is nothing to check either.
    cancelled.t.dialogs.answerOpenFile("");
    cancelled.window.BtnOK_Click();
    EXPECT_TRUE(cancelled.window.BtnOK.Enabled());
    EXPECT_FALSE(cancelled.window.BtnCHECK.Enabled());
    EXPECT_TRUE(cancelled.t.dialogs.prompts().empty());

    OptiFixture unreadable;
    unreadable.window.Load();
    unreadable.loadPicture("not a picture");
    EXPECT_TRUE(unreadable.window.BtnOK.Enabled());
    EXPECT_FALSE(unreadable.window.BtnCHECK.Enabled());
    // The decoder's own message reaches the user, and the open button works again for another try.
    EXPECT_EQ(unreadable.t.dialogs.prompts(), std::vector<std::string>({"Invalid picture"}));
}

}  // namespace
}  // namespace facetrix
