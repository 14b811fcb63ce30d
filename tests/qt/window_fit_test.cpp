// Every window of the program laid out by Qt on the offscreen platform after the sample
// stone's start-up road: each shown control's caption fits its width at the platform's
// font, no control lies outside its window or container, and no two controls overlap (a
// control wholly behind an opaque frame in front of it is hidden, not overlapped). The
// main window fits a screen of 1600 x 900 pixels and tells its boxes apart by their
// captions. Pictures of the main window are kept beside the test build (window_fit/*.png).
#include "app/colour_dialog.h"
#include "app/frmgrading.h"
#include "app/recut_commands.h"
#include "app/startup_road.h"
#include "borderline/border_viewer.h"
#include "engines/gia/facetware_window.h"
#include "engines/grade_range_windows.h"
#include "export/stone_data_window.h"
#include "forms/controls.h"
#include "forms/forms.h"
#include "forms/windows/lab_combination_dialog.h"
#include "forms/windows/report_form.h"
#include "forms/windows/report_windows.h"
#include "forms/windows/small_windows.h"
#include "forms/windows/splash_screen.h"
#include "grading/grading_dispatch.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "program.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_window_host.h"
#include "support/temp_folder.h"
#include "symmetry/frm_opti.h"
#include "symmetry/frm_sym_data.h"
#include "symmetry/gia_symmetry_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace facetrix {
namespace {

QString plain(QString text) { return text.remove('&'); }

// The width of the widest line of a text.
int widest(const QFontMetrics& fm, const QString& text) {
    int width = 0;
    for (const QString& line : text.split('\n')) width = std::max(width, fm.horizontalAdvance(line));
    return width;
}

// Room a control's text needs, in pixels; -1 for a control without a caption to measure.
int roomNeeded(const QWidget& w) {
    const QFontMetrics fm(w.font());
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull()) return -1;
        return widest(fm, label->text()) + 2 * label->margin() + label->frameWidth() * 2;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) {
        if (edit->text().isEmpty()) return -1;
        return fm.horizontalAdvance(edit->text()) + 2 * (edit->hasFrame() ? 3 : 0);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        if (button->text().isEmpty()) return -1;
        const int text = widest(fm, plain(button->text()));
        if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w))
            return text + w.style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                   w.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        return text + 2 * w.style()->pixelMetric(QStyle::PM_ButtonMargin) / 2;
    }
    return -1;
}

// Whether an opaque frame stacked in front of the widget, in the same container, covers it whole.
bool hiddenBehindFrame(const QWidget& w) {
    const QWidget* parent = w.parentWidget();
    if (!parent) return false;
    const auto siblings = parent->children();
    for (auto it = siblings.rbegin(); it != siblings.rend() && *it != &w; ++it) {
        const auto* cover = qobject_cast<const QGroupBox*>(*it);
        if (cover && cover->isVisible() && cover->autoFillBackground() && cover->geometry().contains(w.geometry()))
            return true;
    }
    return false;
}

// What is wrong with the layout of one shown window: one line per fault.
std::vector<std::string> layoutFaults(forms::Form& form, qt::QtWindowHost& host) {
    std::vector<std::string> faults;
    QWidget* window = host.window(form);
    if (!window) return {form.Name() + " is not shown"};
    struct Shown {
        std::string name;
        QWidget* widget;
        bool decoration;
    };
    std::vector<Shown> shown;
    for (forms::Control* control : form.Controls()) {
        QWidget* w = host.widget(*control);
        if (!w || !w->isVisibleTo(window) || w->width() == 0 || w->height() == 0 || hiddenBehindFrame(*w)) continue;
        const bool decoration = dynamic_cast<forms::Line*>(control) || dynamic_cast<forms::Shape*>(control);
        std::string name = control->Name();
        if (control->Index() >= 0) {
            name += '(';
            name += std::to_string(control->Index());
            name += ')';
        }
        shown.push_back({name, w, decoration});
    }
    for (const Shown& s : shown) {
        const int needed = roomNeeded(*s.widget);
        if (needed > s.widget->width())
            faults.push_back(form.Name() + "." + s.name + ": \"" + s.widget->property("text").toString().toStdString() +
                             "\" needs " + std::to_string(needed) + " px, has " + std::to_string(s.widget->width()));
        // A line's widget reaches past its ends by the pen's width.
        const QWidget* parent = s.widget->parentWidget();
        const int slack = s.decoration ? 8 : 0;
        if (parent && !parent->rect().adjusted(-slack, -slack, slack, slack).contains(s.widget->geometry()))
            faults.push_back(
                form.Name() + "." + s.name + " lies outside its " +
                (parent->objectName().isEmpty() ? std::string("container") : parent->objectName().toStdString()));
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Shown &a = shown[i], &b = shown[j];
            if (a.decoration || b.decoration || a.widget->parentWidget() != b.widget->parentWidget()) continue;
            if (a.widget->geometry().intersects(b.widget->geometry()))
                faults.push_back(form.Name() + "." + a.name + " and " + b.name + " overlap");
        }
    return faults;
}

class WindowFit : public ::testing::Test {
protected:
    WindowFit() {
        std::filesystem::copy(FACETRIX_BUILT_HOME, home, std::filesystem::copy_options::recursive);
        program.forms.setEventLoop(loop);
        program.forms.setHost(&host);
    }
    // The start-up road on the installation's sample stone, or on a sample export.
    void road(const char* sample = nullptr) {
        if (sample)
            std::filesystem::copy_file(std::filesystem::path(FACETRIX_SAMPLES) / sample, home / "Test.txt",
                                       std::filesystem::copy_options::overwrite_existing);
        try {
            SetR7ProcessStatus::Main(program);
        } catch (const ProgramEnd&) {
            ADD_FAILURE() << "the road ended the program";
        }
    }
    ~WindowFit() override { program.forms.closeDown(); }

    // Shows the window, lays it out and returns its faults; the window is unloaded again.
    std::vector<std::string> check(forms::Form& form) {
        form.Show();
        QApplication::processEvents();
        auto faults = layoutFaults(form, host);
        form.Unload();
        return faults;
    }
    void picture(forms::Form& form, const char* name) {
        QWidget* window = host.window(form);
        ASSERT_NE(window, nullptr);
        QApplication::processEvents();
        QDir().mkpath(QString::fromStdString(pictures.string()));
        EXPECT_TRUE(window->grab().save(QString::fromStdString((pictures / name).string())));
    }

    TempFolder root;
    std::filesystem::path home = root.path() / "home";
    std::filesystem::path pictures = std::filesystem::current_path() / "window_fit";
    qt::QtEventLoop loop;
    qt::QtWindowHost host;
    Program program{platform::ProgramFolder(home), platform::SettingsStore(root.path() / "settings.ini")};
};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// The main window on a screen of 1600 x 900 pixels, title bar included: its size, and each
// of its states a grader meets: the sample stone as loaded, an edited table, the DNA
// check's verdict, the IIDGR tab with its girdle descriptions, the User Information frame
// and the layout file applied again by "Resize Window".
TEST_F(WindowFit, TheMainWindowFitsAGradersScreenInEveryState) {
    constexpr int kScreenWidth = 1600, kScreenHeight = 900, kTitleBar = 30;
    road();
    auto& main = program.forms.get<frmgrading>(program);
    main.Show();
    QApplication::processEvents();
    QWidget* window = host.window(main);
    ASSERT_NE(window, nullptr);
    EXPECT_LE(window->width(), kScreenWidth);
    EXPECT_LE(window->height() + kTitleBar, kScreenHeight);
    const auto state = [&](const char* what, const char* pictureName) {
        QApplication::processEvents();
        EXPECT_EQ(joined(layoutFaults(main, host)), "") << what;
        picture(main, pictureName);
    };
    state("as loaded", "frmgrading_as_loaded.png");
    // A control without a command looks disabled: its text in the disabled colour.
    const QWidget* idle = host.widget(main.verifyDatabaseButton);
    EXPECT_FALSE(idle->isEnabled());
    EXPECT_NE(idle->palette().color(QPalette::Disabled, QPalette::ButtonText),
              idle->palette().color(QPalette::Active, QPalette::ButtonText));
    // A drop-down arrow of the tool bar opens a list with something to choose.
    for (const QToolButton* button : window->findChildren<QToolButton*>()) {
        if (button->menu() && button->objectName() != "qt_toolbar_ext_button") {
            EXPECT_FALSE(button->menu()->actions().isEmpty())
                << button->objectName().toStdString() << " " << button->toolTip().toStdString();
        }
    }
    // No two shown captions of boxes and fields read alike.
    std::set<std::string> captions;
    for (auto* labels : {&main.BoxCaption, &main.FieldCaption})
        for (auto& caption : *labels) {
            if (QWidget* w = host.widget(caption); w && w->isVisibleTo(window)) {
                EXPECT_TRUE(captions.insert(caption.Caption()).second) << "\"" << caption.Caption() << "\" twice";
            }
        }

    // The table typed into its box and committed with Enter, as the grader does it.
    auto* table = qobject_cast<QLineEdit*>(host.widget(main.TeBox[2]));
    ASSERT_NE(table, nullptr);
    table->setFocus();
    table->selectAll();
    QTest::keyClicks(table, "58.5");
    QTest::keyClick(table, Qt::Key_Return);
    state("after an edit", "frmgrading_after_edit.png");

    QTest::mouseClick(host.widget(main.cmd_DNA), Qt::LeftButton);
    EXPECT_FALSE(main.dna_label.Caption().empty());
    ScLabo_Click(program, 7);
    EXPECT_NE(main.GirdleDesc.Caption().find(" - "), std::string::npos) << main.GirdleDesc.Caption();
    state("DNA checked, IIDGR", "frmgrading_dna_iidgr.png");

    int key = 192;  // the grave accent opens the User Information frame
    main.Form_KeyDown(key, 0);
    ASSERT_TRUE(main.frmUserData.Visible());
    state("User Information", "frmgrading_user_information.png");

    QTest::mouseClick(host.widget(main.resizeWindowButton), Qt::LeftButton);
    state("Resize Window", "frmgrading_resized.png");
    EXPECT_LE(window->width(), kScreenWidth);
}

// A poorly cut stone recut in EX symmetry: the recut panel's columns show their weights and
// losses whole.
TEST_F(WindowFit, TheRecutPanelShowsItsCandidatesWhole) {
    road("poor_stone.txt");
    auto& main = program.forms.get<frmgrading>(program);
    main.Show();
    int16_t ex = 0;
    Command11_Click(program, ex);
    ASSERT_NE(main.Rct[0].Caption(), "-");
    QApplication::processEvents();
    EXPECT_EQ(joined(layoutFaults(main, host)), "");
    picture(main, "frmgrading_recut.png");
}

// The DNA check pressed on the shown main window: its verdict is read whole beside the
// button and its marker is filled with the verdict's colour (yellow pass, red fail).
TEST_F(WindowFit, TheDnaVerdictIsShownWholeWithItsMarkerFilled) {
    auto& main = program.forms.get<frmgrading>(program);
    main.Show();
    QApplication::processEvents();
    main.cmd_DNA.click();
    QApplication::processEvents();
    const std::string verdict = main.dna_label.Caption();
    ASSERT_TRUE(verdict == "TEST PASS" || verdict == "TEST FAIL") << verdict;
    EXPECT_EQ(joined(layoutFaults(main, host)), "");
    QWidget* marker = host.widget(main.dnaVerdictMarker);
    ASSERT_NE(marker, nullptr);
    const QImage picture = marker->grab().toImage();
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    EXPECT_EQ(centre, verdict == "TEST PASS" ? QColor(255, 255, 0) : QColor(255, 0, 0)) << centre.name().toStdString();
}

TEST_F(WindowFit, EveryOtherWindowShowsEveryCaptionWhole) {
    road();
    const std::vector<std::function<forms::Form&()>> windows = {
        [&]() -> forms::Form& { return program.forms.get<FrmLabCombi>(program); },
        [&]() -> forms::Form& { return program.forms.get<FrmColor>(program); },
        [&]() -> forms::Form& { return program.forms.get<Splash_Screen>(); },
        [&]() -> forms::Form& { return program.forms.get<FrmAbout>(program); },
        [&]() -> forms::Form& { return program.forms.get<FrmDiamViewer>(program); },
        [&]() -> forms::Form& { return program.forms.get<FrmTHT>(program); },
        [&]() -> forms::Form& { return program.forms.get<FrmGrdDesc>(program); },
        [&]() -> forms::Form& { return program.forms.get<FrmCuletDesc>(program); },
        [&]() -> forms::Form& { return program.forms.get<FrmGiaFCT>(program); },
        [&]() -> forms::Form& { return program.forms.get<FrmStoneID>(program); },
        [&]() -> forms::Form& { return program.forms.get<FrmSymData>(program); },
        [&]() -> forms::Form& { return program.forms.get<FrmSymData_GIA>(program); },
        [&]() -> forms::Form& { return program.forms.get<FrmOpti>(program); },
        [&]() -> forms::Form& { return program.forms.get<frmPrinterSetting>(program); },
        [&]() -> forms::Form& { return program.forms.get<ReportForm>(program); },
        [&]() -> forms::Form& { return program.forms.get<FrmLimit>(program); },
        [&]() -> forms::Form& { return program.forms.get<frmlimit_sym>(program); },
    };
    for (const auto& window : windows) {
        forms::Form& form = window();
        EXPECT_EQ(joined(check(form)), "");
    }
}

// The border-line viewers, the cut check's under AGS and under GIA and the symmetry check's,
// open at the top left of their grids (the parameters' names in sight) with every cell's
// text whole in its column ("1 Excellent", "          LIMITS").
TEST_F(WindowFit, TheBorderLineViewersOpenAtTheLeftWithEveryCellWhole) {
    {
        std::ifstream in(home / "YKExportParam.txt", std::ios::binary);
        std::string options((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto at = options.find("\nBorderline Checking=0");
        ASSERT_NE(at, std::string::npos);
        options[at + 21] = '1';
        std::ofstream(home / "YKExportParam.txt", std::ios::binary) << options;
    }
    road();
    auto& main = program.forms.get<frmgrading>(program);
    main.Show();
    struct Viewer {
        const char* name;
        std::function<void()> open;
        std::function<forms::Form&()> window;
        std::function<std::array<forms::Grid*, 2>()> grids;
    };
    const auto cut = [&]() -> FrmLimit& { return program.forms.get<FrmLimit>(program); };
    const auto sym = [&]() -> frmlimit_sym& { return program.forms.get<frmlimit_sym>(program); };
    const Viewer viewers[] = {
        {"cut, AGS",
         [&] {
             ScLabo_Click(program, 0);
             Border_line_Click(program);
         },
         cut,
         [&] {
             return std::array<forms::Grid*, 2>{&cut().MSF, &cut().ssGrid};
         }},
        {"cut, GIA",
         [&] {
             ScLabo_Click(program, 2);
             Border_line_Click(program);
         },
         cut,
         [&] {
             return std::array<forms::Grid*, 2>{&cut().MSF, &cut().ssGrid};
         }},
        {"symmetry", [&] { Border_line_Sym_Click(program); }, sym,
         [&] {
             return std::array<forms::Grid*, 2>{&sym().MSF, &sym().ssGrid};
         }},
    };
    for (const Viewer& v : viewers) {
        SCOPED_TRACE(v.name);
        v.open();
        QApplication::processEvents();
        ASSERT_TRUE(v.window().Visible());
        for (forms::Grid* grid : v.grids()) {
            SCOPED_TRACE(grid->Name());
            auto* table = qobject_cast<QTableWidget*>(host.widget(*grid));
            ASSERT_NE(table, nullptr);
            ASSERT_GT(table->rowCount(), 2);
            EXPECT_EQ(table->horizontalScrollBar()->value(), 0);
            // The limits grid shows its names and limits side by side.
            if (grid == v.grids()[1]) {
                EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
            }
            EXPECT_EQ(table->verticalScrollBar()->value(), 0);
            const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QTableWidgetItem* item = table->item(r, c);
                    if (!item || item->text().isEmpty() || table->columnSpan(r, c) > 1) continue;
                    const int needed = QFontMetrics(item->font()).horizontalAdvance(item->text()) + 2 * margin;
                    EXPECT_LE(needed, table->columnWidth(c))
                        << "\"" << item->text().toStdString() << "\" at row " << r << ", column " << c;
                }
        }
        v.window().Unload();
    }
}

// A page wider or taller than a report display scrolls there, in both windows that have one.
TEST_F(WindowFit, BothReportDisplaysScrollTheirPages) {
    road();
    auto& main = program.forms.get<frmgrading>(program);
    auto& reportWindow = program.forms.get<ReportForm>(program);
    main.Show();
    reportWindow.Show();
    QApplication::processEvents();
    EXPECT_NE(qobject_cast<QScrollArea*>(host.widget(main.cViewer)), nullptr);
    EXPECT_NE(qobject_cast<QScrollArea*>(host.widget(reportWindow.cViewer)), nullptr);
    reportWindow.Unload();
}

}  // namespace
}  // namespace facetrix
