/*
 * Serves three parts of the main window: the enlarged report pictures, the hand-over of the
 * databases to the separate report program, and the report menus of the tool bar. The hand-over
 * works through one shared flag: openReports closes the connections and sets databasesHandedOver,
 * and takeDatabasesBack reopens what it needs and clears it. Many actions run in steps of their
 * own, so that a failure in one does not stop those after it.
 */
#include "app/report_pictures_and_menus.h"

#include "app/frmgrading.h"
#include "app/window_pictures.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/main_api.h"
#include "forms/forms.h"
#include "forms/picture_not_shown.h"
#include "forms/windows/small_windows.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "program.h"
#include "reportdb/record_writers.h"
#include "reportdb/reports_connection.h"
#include "reports/operator_message.h"
#include "vb/step.h"
#include "vb/text.h"

namespace facetrix {

void showReportPicture(Program& program, ReportPicture picture) {
    using vb::step;
    auto& window = program.forms.made<frmImage>();
    // The folder and the picture are found without regard to case, as every name is.
    const char* name = picture == ReportPicture::Simple ? "SIMPLE_REPORT_COLOR.EMF" : "DIAMETER_REPORT_COLOR.EMF";
    const auto path = platform::findIgnoringCase(program.folder.photoFolder(), name);
    // A picture missing, or one that cannot be drawn, is named with the reason.
    if (const std::string notShown = pictureNotShown(program, path); !notShown.empty()) {
        // An open picture window would go on showing another picture.
        step([&] {
            if (window.isLoaded()) window.Unload();
        });
        tellOperator(program, forms::pictureNotShownText(path.string(), notShown), platform::MsgBoxIcon::Information);
        return;
    }
    step([&] { window.picture.Move(0, 0); });
    // Only one side is fixed for each picture, the height for Simple and the width for Diameter;
    // the other stays as the window has it. The picture is then stretched to the window, so this
    // must come first.
    step([&] {
        if (picture == ReportPicture::Simple)
            window.setHeight(4500);
        else
            window.setWidth(10500);
    });
    step([&] {
        window.picture.setWidth(window.Width());
        window.picture.setHeight(window.Height());
    });
    step([&] { window.picture.setPicture(path.string()); });
    step([&] { window.Show(); });
}

void openReports(Program& program) {
    platform::MessageRequest question;
    question.prompt = "Close Brillora and Open Reports?";
    question.title = "Open Reports";
    question.buttons = platform::MsgBoxButtons::YesNo;
    question.icon = platform::MsgBoxIcon::Critical;
    // The second button, No, is the default, so pressing Enter by habit does not close the
    // databases.
    question.defaultButton = 2;
    if (program.dialogs().msgBox(question) != platform::MsgBoxResult::Yes) return;
    auto& common = program.common;
    for (db::Connection* c : {&common.ReportConnection, &common.ClassConnection, &common.ClassNameConnection})
        vb::step([&] {
            if (c->isOpen()) c->close();
        });
    // Set before the script is started and kept even when it is not found, since the connections
    // are closed by then and must be reopened either way.
    program.app.databasesHandedOver = true;
    if (!platform::runHook(program.folder, "report_start.bat")) {
        tellOperator(program, platform::hookScriptName("report_start.bat") + " File Not Found",
                     platform::MsgBoxIcon::Information, true);
    }
}

void Image6_Click(Program& program) { openReports(program); }

void takeDatabasesBack(Program& program) {
    auto& app = program.app;
    // During a timer's tick the flag stays set, so the next call outside one still takes the
    // databases back.
    if (!app.databasesHandedOver || program.forms.inTimerRoad()) return;
    app.databasesHandedOver = false;
    reportConnection(program);
    auto& classes = program.common.ClassConnection;
    vb::step([&] {
        // The class database may have been opened again by then, and an open connection is left as
        // it is.
        if (!classes.isOpen()) classes.openForReading(program.folder.find("Class.mdb"));
    });
}

void ToolBar_ButtonMenuClick(Program& program, forms::ToolbarButton& button, int entry) {
    // An entry outside the list throws here, before the settings or the marks are changed.
    const std::string chosen = button.ButtonMenus().at(static_cast<std::size_t>(entry));
    const bool preview = button.Index() == 9;
    program.common.SettingsApi.RegMakeKey(preview ? "LastPreview" : "LastReport", chosen, HKEY_CURRENT_USER,
                                          "SOFTWARE\\Brillora\\Settings");
    // Each entry loses its marks, then is marked when it equals the chosen entry as that
    // stands at the moment (itself already marked again for the entries after it).
    auto menus = button.ButtonMenus();
    const auto chosenAt = static_cast<std::size_t>(entry);
    for (std::size_t i = 0; i < menus.size(); ++i) {
        // The two bytes are the UTF-8 form of the » mark. With "A»" and "B" in the list and B
        // chosen, A is stripped and differs from "B", so it stays bare; B equals itself and
        // becomes "B»".
        menus[i] = vb::Replace(menus[i], "\xC2\xBB", "");
        if (menus[i] == menus[chosenAt]) menus[i] += "\xC2\xBB";
    }
    for (std::size_t i = 0; i < menus.size(); ++i) button.setButtonMenu(static_cast<int>(i), menus[i]);
    // Button 9 also produces the report at once; for the other button the choice is only recorded
    // and marked.
    if (preview) {
        bool print = true;
        ReportDirect(program, print);
    }
}

}  // namespace facetrix
