// Message boxes and common dialogs with Qt widgets, over the active window.
#include "qt/qt_dialogs.h"

#include "platform/file_stamp.h"
#include "qt/qt_look.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace facetrix::qt {

using platform::MsgBoxButtons;
using platform::MsgBoxResult;

namespace {

// The switch has no default, so a compiler can warn of an enumerator left out; a value outside the
// enumeration ends as Ok.
QMessageBox::StandardButton standardButton(MsgBoxResult result) {
    switch (result) {
        case MsgBoxResult::OK:
            return QMessageBox::Ok;
        case MsgBoxResult::Cancel:
            return QMessageBox::Cancel;
        case MsgBoxResult::Abort:
            return QMessageBox::Abort;
        case MsgBoxResult::Retry:
            return QMessageBox::Retry;
        case MsgBoxResult::Ignore:
            return QMessageBox::Ignore;
        case MsgBoxResult::Yes:
            return QMessageBox::Yes;
        case MsgBoxResult::No:
            return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// Exclamation becomes Qt's Warning; None, or a value outside the enumeration, shows no icon.
QMessageBox::Icon icon(platform::MsgBoxIcon i) {
    switch (i) {
        case platform::MsgBoxIcon::Critical:
            return QMessageBox::Critical;
        case platform::MsgBoxIcon::Question:
            return QMessageBox::Question;
        case platform::MsgBoxIcon::Exclamation:
            return QMessageBox::Warning;
        case platform::MsgBoxIcon::Information:
            return QMessageBox::Information;
        case platform::MsgBoxIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// The chosen file's path in the platform's own form, "" when cancelled.
std::string chosenPath(const QString& path) {
    return path.isEmpty() ? std::string() : fromQString(QDir::toNativeSeparators(path));
}

// Qt takes the folder and the proposed name as one path: "/data" and "a.txt" give "/data/a.txt".
// With only one of them set, that one is used alone, and with neither the result is empty.
QString startPath(const platform::FileRequest& request) {
    QString start = toQString(request.initialFolder);
    if (!request.fileName.empty())
        start = start.isEmpty() ? toQString(request.fileName) : start + "/" + toQString(request.fileName);
    return start;
}

// A question asked while the windows show they are busy gets the ordinary pointer: the
// grader is to answer it. The busy sign comes back with the answer. Nothing the road holds
// of its files is held while the question waits.
class PointerForAnAnswer {
public:
    PointerForAnAnswer() {
        platform::passWaits();
        // Override cursors form a stack: the arrow goes on top of the busy pointer, and taking it
        // off brings the busy one back.
        if (busy_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~PointerForAnAnswer() {
        if (busy_) QApplication::restoreOverrideCursor();
    }
    PointerForAnAnswer(const PointerForAnAnswer&) = delete;
    PointerForAnAnswer& operator=(const PointerForAnAnswer&) = delete;

private:
    // Set before the constructor's body runs, so it tells of the pointer found on entry. The
    // destructor relies on it to take off exactly what the constructor put on.
    const bool busy_ = QApplication::overrideCursor() != nullptr;
};

}  // namespace

// Takes the parts in pairs of name and patterns; a last part without a partner is dropped, and an
// empty filter gives an empty list. Qt separates patterns by spaces, so "*.txt;*.csv" becomes
// "*.txt *.csv".
QStringList qtFileFilters(const std::string& filter) {
    QStringList out;
    const QStringList parts = toQString(filter).split('|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        out << parts[i] + " (" + patterns + ")";
    }
    return out;
}

// Builds the box from the request's button set and keeps each button beside the result it stands
// for, so that the clicked button can be turned back into an answer.
MsgBoxResult QtDialogs::msgBox(const platform::MessageRequest& request) {
    const PointerForAnAnswer pointer;
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(toQString(request.title.value_or(programTitle_)));
    box.setText(toQString(request.prompt));
    box.setIcon(icon(request.icon));
    std::vector<std::pair<QAbstractButton*, MsgBoxResult>> buttons;
    // The platform counts the buttons of a set from 1.
    for (int n = 1; n <= platform::buttonCount(request.buttons); ++n) {
        const MsgBoxResult result = platform::buttonAt(request.buttons, n);
        buttons.emplace_back(box.addButton(standardButton(result)), result);
    }
    const MsgBoxResult byDefault = platform::defaultAnswer(request);
    // The cast holds because adding a standard button to a message box yields a QPushButton.
    for (auto& [button, result] : buttons)
        if (result == byDefault) box.setDefaultButton(static_cast<QPushButton*>(button));
    // The close box answers Cancel where the set has it, else the default.
    MsgBoxResult escape = byDefault;
    for (auto& [button, result] : buttons)
        if (result == MsgBoxResult::Cancel) escape = result;
    box.exec();
    for (auto& [button, result] : buttons)
        if (box.clickedButton() == button) return result;
    // Reached only when none of the set's buttons counts as the clicked one.
    return escape;
}

// Cancelling gives the same empty string as accepting an empty text, so callers cannot tell the
// two apart.
std::string QtDialogs::inputBox(const platform::InputRequest& request) {
    const PointerForAnAnswer pointer;
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), toQString(request.title.value_or(programTitle_)),
                              toQString(request.prompt), QLineEdit::Normal, toQString(request.defaultText), &ok);
    return ok ? fromQString(text) : std::string();
}

// Cancelling gives an empty path. The active window is the dialog's parent; when there is none,
// the dialog stands on its own.
std::string QtDialogs::openFile(const platform::FileRequest& request) {
    const PointerForAnAnswer pointer;
    const QStringList filters = qtFileFilters(request.filter);
    // The request counts filters from 1: with "Text|*.txt|All|*.*", index 2 preselects "All
    // (*.*)". An index out of range preselects nothing and leaves the choice to the dialog.
    QString selected = request.filterIndex >= 1 && request.filterIndex <= filters.size()
                           ? filters[request.filterIndex - 1]
                           : QString();
    return chosenPath(QFileDialog::getOpenFileName(QApplication::activeWindow(), toQString(request.title),
                                                   startPath(request), filters.join(";;"), &selected));
}

// Only a path is chosen here; writing the file is left to the caller. With its default options, Qt
// asks before an existing file is accepted.
std::string QtDialogs::saveFile(const platform::FileRequest& request) {
    const PointerForAnAnswer pointer;
    const QStringList filters = qtFileFilters(request.filter);
    QString selected = request.filterIndex >= 1 && request.filterIndex <= filters.size()
                           ? filters[request.filterIndex - 1]
                           : QString();
    return chosenPath(QFileDialog::getSaveFileName(QApplication::activeWindow(), toQString(request.title),
                                                   startPath(request), filters.join(";;"), &selected));
}

// Colours are packed with red in the lowest byte, then green, then blue: 0xFF8000 is red 0, green
// 128, blue 255. Bits above these 24 are ignored on the way in and zero in the answer.
std::optional<std::uint32_t> QtDialogs::chooseColor(const platform::ColorRequest& request) {
    const PointerForAnAnswer pointer;
    const std::uint32_t c = request.color;
    const QColor chosen =
        QColorDialog::getColor(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF), QApplication::activeWindow());
    // A cancelled dialog returns an invalid colour; the empty optional keeps that apart from
    // black, which is 0.
    if (!chosen.isValid()) return std::nullopt;
    return static_cast<std::uint32_t>(chosen.red()) | (static_cast<std::uint32_t>(chosen.green()) << 8) |
           (static_cast<std::uint32_t>(chosen.blue()) << 16);
}

// Cancelling gives an empty string, as with the file dialogs.
std::string QtDialogs::chooseFolder(const platform::FolderRequest& request) {
    const PointerForAnAnswer pointer;
    return chosenPath(QFileDialog::getExistingDirectory(QApplication::activeWindow(), toQString(request.title),
                                                        toQString(request.initialFolder)));
}

}  // namespace facetrix::qt
