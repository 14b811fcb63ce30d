// The main window's small windows shown through the Qt binder on the offscreen platform:
// where they open, how they are framed and sized, and which of their entries the window
// system reaches.
#include "forms/windows/small_windows.h"

#include "app/frmgrading.h"
#include "app/report_pictures_and_menus.h"
#include "engines/gia/facetware_window.h"
#include "forms/forms.h"
#include "program.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_window_host.h"
#include "support/emf_picture.h"
#include "support/main_window_load.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

using namespace facetrix;

namespace {

// The diagram picture window: borderless, over the middle of the main window that opened
// it and in front of it, sized for each picture (300 pixels high for the simple diagram,
// then 700 wide for the diameter diagram, the picture filling it); shown again while it
// shows, it comes to the front again.
TEST(QtSmallWindows, ThePictureWindowOpensOverItsOwnerSizedForEachPicture) {
    const TempFolder temp;
    // The diagram pictures at the root of the program's drive.
    std::filesystem::create_directories(temp.path() / "drive" / "ReportPhoto");
    for (const char* name : {"SIMPLE_REPORT_COLOR.EMF", "DIAMETER_REPORT_COLOR.EMF"})
        std::ofstream(temp.path() / "drive" / "ReportPhoto" / name, std::ios::binary)
            << facetrix::testing::emfPicture(200, 100, 0x2060C0);
    qt::QtEventLoop loop;
    qt::QtWindowHost host;
    Program program{platform::ProgramFolder(temp.path(), temp.path() / "drive")};
    program.forms.setEventLoop(loop);
    program.forms.setHost(&host);
    auto& main = loadMainWindow(program);
    main.Move(1500, 1200);
    main.Show();
    QWidget* mainWindow = host.window(main);
    ASSERT_NE(mainWindow, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));

    auto& pictureWindow = program.forms.made<frmImage>();
    struct Case {
        ReportPicture picture;
        QSize size;
    };
    for (const Case c : {Case{ReportPicture::Simple, {500, 300}}, Case{ReportPicture::Diameter, {700, 300}},
                         Case{ReportPicture::Simple, {700, 300}}}) {
        // The grader clicks a picture of the main window.
        mainWindow->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(program.forms.activeForm(), &main);
        showReportPicture(program, c.picture);
        QWidget* shown = host.window(pictureWindow);
        ASSERT_NE(shown, nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->windowFlags() & Qt::FramelessWindowHint) << "no title bar";
        EXPECT_EQ(shown->size(), c.size);
        EXPECT_EQ(host.widget(pictureWindow.picture)->size(), c.size) << "the picture fills the window";
        ASSERT_NE(shown->windowHandle(), nullptr);
        EXPECT_EQ(shown->windowHandle()->transientParent(), mainWindow->windowHandle()) << "in front of its owner";
        EXPECT_EQ(QApplication::activeWindow(), shown) << "in front";
    }
    // Opened over the middle of the main window, and kept there when it grew.
    QWidget* shown = host.window(pictureWindow);
    const QPoint ownerMiddle = mainWindow->frameGeometry().center();
    EXPECT_NEAR(shown->x() + 250, ownerMiddle.x(), 2);
    EXPECT_NEAR(shown->y() + 150, ownerMiddle.y(), 2);

    // A click on the picture closes it; the next one opens at 500 x 500 pixels again.
    pictureWindow.picture.Click();
    EXPECT_EQ(host.window(pictureWindow), nullptr);
    mainWindow->activateWindow();
    QApplication::processEvents();
    showReportPicture(program, ReportPicture::Diameter);
    ASSERT_NE(host.window(pictureWindow), nullptr);
    EXPECT_EQ(host.window(pictureWindow)->size(), QSize(700, 500));
}

// The diagram pictures are enhanced metafiles (EMF), found in any case of their names: one
// is drawn, filling the picture window, the one made here record by record and one that
// LibreOffice wrote (tests/fixtures/pictures/libreoffice_diagram.py); a picture of another
// format under the name is drawn as that format; one that cannot be read is named with the
// reason and nothing is shown.
TEST(QtSmallWindows, TheDiagramPicturesAreDrawnOrNamedWithTheReason) {
    const std::string emf = facetrix::testing::emfPicture(400, 200, 0x2060C0);
    std::ifstream made(std::string(FACETRIX_SOURCE_DIR) + "/tests/fixtures/pictures/libreoffice_diagram.emf",
                       std::ios::binary);
    const std::string libreOffice((std::istreambuf_iterator<char>(made)), std::istreambuf_iterator<char>());
    ASSERT_EQ(libreOffice.size(), 1344u);
    // Its second record's size set past the picture's end.
    std::string damaged = libreOffice;
    damaged.replace(108 + 4, 4, std::string("\xF0\xFF\xFF\x0F", 4));
    QImage png(40, 40, QImage::Format_RGB32);
    png.fill(QColor(0x30, 0xA0, 0x50));
    QByteArray pngBytes;
    QBuffer buffer(&pngBytes);
    buffer.open(QIODevice::WriteOnly);
    png.save(&buffer, "PNG");
    struct Case {
        const char* folder;
        const char* name;
        std::string bytes;
        std::optional<QColor> middle;  // the colour drawn in the middle of the window; none: not shown
        const char* why;               // the reason named
    };
    const Case cases[] = {
        {"ReportPhoto", "SIMPLE_REPORT_COLOR.EMF", emf, QColor(0x20, 0x60, 0xC0), ""},
        {"reportphoto", "simple_report_color.emf", emf, QColor(0x20, 0x60, 0xC0), ""},
        {"ReportPhoto", "SIMPLE_REPORT_COLOR.EMF", libreOffice, QColor(0xE0, 0xA0, 0x20), ""},
        {"ReportPhoto", "SIMPLE_REPORT_COLOR.EMF", libreOffice.substr(0, 700), std::nullopt,
         "cannot be read: it is cut short (700 of its 1344 bytes)"},
        {"ReportPhoto", "SIMPLE_REPORT_COLOR.EMF", damaged, std::nullopt,
         "cannot be read: its records cannot be read as an enhanced metafile"},
        {"ReportPhoto", "Simple_Report_Color.EMF", std::string(pngBytes.constData(), pngBytes.size()),
         QColor(0x30, 0xA0, 0x50), ""},
        {"ReportPhoto", "SIMPLE_REPORT_COLOR.EMF", emf.substr(0, 120), std::nullopt,
         "cannot be read: it is cut short (120 of its "},
        {"ReportPhoto", "SIMPLE_REPORT_COLOR.EMF", "picture", std::nullopt, "cannot be read: Unsupported image format"},
        {"ReportPhoto", "SIMPLE_REPORT_COLOR.EMF", "", std::nullopt, "cannot be read: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + "/" + c.name + ", " + std::to_string(c.bytes.size()) + " bytes");
        const TempFolder temp;
        std::filesystem::create_directories(temp.path() / "drive" / c.folder);
        const auto file = temp.path() / "drive" / c.folder / c.name;
        std::ofstream(file, std::ios::binary) << c.bytes;
        qt::QtEventLoop loop;
        qt::QtWindowHost host;
        platform::ScriptedDialogs dialogs;
        Program program{platform::ProgramFolder(temp.path(), temp.path() / "drive")};
        program.useDialogs(dialogs);
        program.forms.setEventLoop(loop);
        program.forms.setHost(&host);
        auto& main = loadMainWindow(program);
        main.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window(main)));
        showReportPicture(program, ReportPicture::Simple);
        QApplication::processEvents();
        auto& pictureWindow = program.forms.made<frmImage>();
        if (c.middle) {
            EXPECT_TRUE(dialogs.prompts().empty()) << dialogs.prompts().front();
            auto* label = qobject_cast<QLabel*>(host.widget(pictureWindow.picture));
            ASSERT_NE(label, nullptr);
            const QImage shown = label->grab().toImage();
            EXPECT_EQ(shown.pixelColor(shown.rect().center()), *c.middle);
            const bool metafile = c.bytes == emf || c.bytes == libreOffice;
            EXPECT_EQ(shown.pixelColor(2, 2), metafile ? QColor(Qt::white) : *c.middle) << "the corner";
        } else {
            EXPECT_FALSE(pictureWindow.isLoaded());
            ASSERT_EQ(dialogs.prompts().size(), 1u);
            EXPECT_EQ(dialogs.prompts()[0].rfind("The picture " + file.string() + " " + c.why, 0), 0u)
                << dialogs.prompts()[0];
            EXPECT_NE(dialogs.prompts()[0].find(": it is not shown."), std::string::npos);
        }
        program.forms.closeDown();
    }
}

// The FacetWare data entry window opens in the middle of the screen, a fixed window without
// minimise and maximise boxes; a double-click on it starts "GIA_1.sh" beside the program,
// on its background and on its values alike, once per double-click.
TEST(QtSmallWindows, ADoubleClickOnTheFacetWareWindowStartsItsScript) {
    const TempFolder temp;
    std::ofstream(temp.path() / "GIA_1.sh") << "echo started >> started.txt\n";
    qt::QtEventLoop loop;
    qt::QtWindowHost host;
    Program program{platform::ProgramFolder(temp.path(), temp.path() / "drive")};
    program.forms.setEventLoop(loop);
    program.forms.setHost(&host);
    loadMainWindow(program);
    auto& form = program.forms.get<FrmGiaFCT>(program);
    form.Show();
    QWidget* window = host.window(form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_NEAR(window->frameGeometry().center().x(), screen.center().x(), 2);
    EXPECT_NEAR(window->frameGeometry().center().y(), screen.center().y(), 2);
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
    // The lines the script wrote, once it has written the number expected (it runs apart).
    const auto started = [&](std::size_t expected) {
        std::size_t lines = 0;
        for (int wait = 0; wait < 100 && lines < expected; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::ifstream in(temp.path() / "started.txt");
            lines = 0;
            for (std::string line; std::getline(in, line);) ++lines;
        }
        return lines;
    };
    QWidget* client = window->findChild<QWidget*>("client");
    ASSERT_NE(client, nullptr);
    QTest::mouseDClick(client, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(started(1), 1u) << "on the background";
    QTest::mouseDClick(host.widget(form.valueLabels[fctLabel::Table]), Qt::LeftButton);
    EXPECT_EQ(started(2), 2u) << "on a value";
    EXPECT_TRUE(form.isLoaded());
}

}  // namespace
