// The report window's keys as Qt delivers them on the road of an oval, the window alone on
// the screen: a letter typed into one of its lists or boxes stays there (P starts no print,
// so no print dialog waits for the next click), while P elsewhere is "&PRINT REPORT".
#include "forms/text_box.h"
#include "forms/windows/report_form.h"
#include "started_program.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace facetrix {
namespace {

namespace fs = std::filesystem;

class ReportWindowKeys : public StartedProgram {
protected:
    ReportWindowKeys()
        : StartedProgram([](const fs::path& home) {
              fs::copy_file(fs::path(FACETRIX_SAMPLES) / "oval.txt", home / "Test.txt",
                            fs::copy_options::overwrite_existing);
          }) {
        auto* window = program.forms.find<ReportForm>();
        if (window == nullptr || !window->Visible()) return;
        activate(*window);
        // A direct print the default row may have asked for is not what these keys test.
        window->printTimer.setEnabled(false);
    }

    ReportForm& report() { return *program.forms.find<ReportForm>(); }
};

TEST_F(ReportWindowKeys, ALetterTypedIntoAListOrBoxStaysThereAndPrintsNothing) {
    ASSERT_NE(program.forms.find<ReportForm>(), nullptr);
    auto& r = report();
    ASSERT_TRUE(r.Visible());
    int typedInto = 0;
    for (forms::Control* c : r.Controls()) {
        if (!dynamic_cast<forms::TextBox*>(c) && !dynamic_cast<forms::ComboBox*>(c)) continue;
        QWidget* widget = host.widget(*c);
        if (widget == nullptr || !widget->isVisible() || !widget->isEnabled()) continue;
        SCOPED_TRACE(c->fullName());
        widget->setFocus();
        ASSERT_TRUE(widget == QApplication::focusWidget() || widget->isAncestorOf(QApplication::focusWidget()));
        type("XP");
        if (auto* list = qobject_cast<QComboBox*>(widget); list != nullptr && list->isEditable()) {
            EXPECT_NE(list->currentText().toStdString().find("XP"), std::string::npos);
        }
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_NE(box->text().toStdString().find("XP"), std::string::npos);
        }
        press(Qt::Key_Tab);
        EXPECT_FALSE(r.printTimer.Enabled()) << "P started the print";
        ++typedInto;
    }
    // The laboratory lists and the report list at least.
    EXPECT_GE(typedInto, 3);

    // On a button P is the window's "&PRINT REPORT".
    host.widget(r.selectReportButton)->setFocus();
    press(Qt::Key_P);
    EXPECT_TRUE(r.printTimer.Enabled());
    r.printTimer.setEnabled(false);
}

}  // namespace
}  // namespace facetrix
