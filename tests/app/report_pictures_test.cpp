/*
 * Tests the storing of listed pictures into the "Images" table and the showing of the main
 * window's diagram pictures. A store test builds a PictureHome with the columns it needs, writes
 * picture files and the list, runs the store, then checks the prompts and reads the table back.
 * The reads go through the program's own report connection, so it must be open by then. The
 * diagram tests click controls of a loaded main window and check what the picture window holds.
 */
#include "app/report_pictures.h"

#include "app_home.h"
#include "common/common_state.h"
#include "forms/windows/small_windows.h"
#include "platform/db/recordset.h"
#include "symmetry/picture_files.h"

#include <gtest/gtest.h>
#include <string>

using namespace facetrix;
using namespace facetrix::SetR7ProcessStatus;
using facetrix::testing::AppHome;

namespace {

// A small whole JPEG: a picture file is one followed by the text it is told apart by.
const std::string kJpeg = facetrix::testing::greyJpeg(2, 2, 128);

// A reports database whose "Images" table has the columns given, with one old row.
struct PictureHome : AppHome {
    // The text goes into CREATE TABLE as it stands, so it must be SQL column definitions such as
    // "Photo BLOB, Hearts BLOB". The inserted row holds null in these columns, as none has a
    // default.
    explicit PictureHome(const std::string& columns) : AppHome(false) {
        const std::string create = std::string("CREATE TABLE Images (") + columns + ")";
        database("Reports.mdb", {create.c_str(), "INSERT INTO Images DEFAULT VALUES"});
    }
    void picture(const std::string& name, const std::string& bytes) const {
        // Empty bytes give a file of length zero without the JPEG in front, so a test can tell an
        // empty picture from one with content.
        root.write(std::filesystem::path("drive") / "ReportPhoto" / name, bytes.empty() ? bytes : kJpeg + bytes);
    }
    void list(const std::string& lines) const { write("Reportimages.txt", lines); }
    int rows() {
        db::Recordset rs;
        rs.open(program.common.ReportConnection, "Select * from Images");
        return rs.recordCount();
    }
    // Reads the first row. A null column gives "(null)" and an empty picture gives "", so the two
    // stay apart; the JPEG that picture() puts in front is cut off again.
    std::string stored(const char* column) {
        db::Recordset rs;
        rs.open(program.common.ReportConnection, "Select * from Images");
        const auto value = rs.field(column);
        if (value.isNull()) return "(null)";
        const std::string bytes = value.toText();
        return bytes.rfind(kJpeg, 0) == 0 ? bytes.substr(kJpeg.size()) : bytes;
    }
};

// "p0", "p1", ...
std::string numbered(int i) {
    std::string name = "p";
    name += std::to_string(i);
    return name;
}

}  // namespace

TEST(ReportPictures, StoresEachListedPictureInItsColumnAsItsBytes) {
    PictureHome t("Photo BLOB, Hearts BLOB, Arrows BLOB, Other BLOB");
    // The length is given because the bytes contain zeros: without it the string would end after
    // the first two.
    const std::string photo("\xff\xd8\0\x01jpeg\r\n\0", 11);
    t.picture("Photo.jpg", photo);
    t.picture("Hearts.png", "hearts");
    t.picture("Arrows.bmp", "");
    t.list("Photo.jpg\r\nHearts.png\r\nArrows.bmp\r\n");
    SaveReportPhotos(t.program);
    EXPECT_TRUE(t.dialogs.calls().empty());
    EXPECT_EQ(t.rows(), 1);  // the old row is gone
    EXPECT_TRUE(t.stored("Photo") == photo);
    EXPECT_EQ(t.stored("Hearts"), "hearts");
    EXPECT_EQ(t.stored("Arrows"), "");
    // A column whose picture is not listed stays null, unlike the listed empty picture above,
    // which is stored as empty.
    EXPECT_EQ(t.stored("Other"), "(null)");
}

TEST(ReportPictures, AFailingPictureIsReportedAndTheOthersStored) {
    PictureHome t("Photo BLOB, Hearts BLOB");
    t.picture("Photo.jpg", "photo");
    t.picture("Hearts.jpg", "hearts");
    // No column "Nothing"; "x.j" is too short to lose its extension; "Missing.jpg" is no file.
    t.list("Photo.jpg\r\nNothing.jpg\r\nx.j\r\nHearts.jpg\r\n");
    // The file exists, so the missing column is what makes this name fail.
    t.picture("Nothing.jpg", "n");
    SaveReportPhotos(t.program);
    const auto prompts = t.dialogs.prompts();
    ASSERT_EQ(prompts.size(), 2u);
    const std::string folder = (t.drive() / "ReportPhoto").string();
    // rfind from position 0 tests the start of the prompt; the error's own wording after it is
    // left open.
    EXPECT_EQ(prompts[0].rfind("Error !!!    \r" + folder + "/Nothing.jpg\r      ", 0), 0u) << prompts[0];
    EXPECT_EQ(prompts[1].rfind("Error !!!    \r" + folder + "/x.j\r      ", 0), 0u) << prompts[1];
    EXPECT_EQ(t.dialogs.messages()[0].icon, platform::MsgBoxIcon::Information);
    EXPECT_EQ(t.stored("Photo"), "photo");
    // Hearts.jpg is listed after both failing names, so its bytes show that the store went on past
    // them.
    EXPECT_EQ(t.stored("Hearts"), "hearts");
}

TEST(ReportPictures, AMissingPictureIsCreatedEmpty) {
    PictureHome t("Photo BLOB");
    // Written to make the folder exist: without "ReportPhoto" the store ends before it handles any
    // name.
    t.picture("Other.jpg", "");
    t.list("Photo.jpg\r\n");
    SaveReportPhotos(t.program);
    EXPECT_TRUE(t.dialogs.calls().empty());
    EXPECT_EQ(t.stored("Photo"), "");
    EXPECT_TRUE(std::filesystem::exists(t.drive() / "ReportPhoto" / "Photo.jpg"));
}

TEST(ReportPictures, OnlyTheFirst101NamesAreStored) {
    std::string columns, lines;
    // 103 names run from p0 to p102: p0 to p100 are the 101 stored, and p101 and p102 bring one
    // prompt each.
    for (int i = 0; i < 103; ++i) {
        const std::string name = numbered(i);
        columns += (i ? ", " : "") + name + " BLOB";
        lines += name + ".jpg\r\n";
    }
    PictureHome t(columns);
    // Each picture holds its own number, so "100" in column p100 shows that it got its own file
    // and not a neighbour's.
    for (int i = 0; i < 103; ++i) t.picture(numbered(i) + ".jpg", std::to_string(i));
    t.list(lines);
    SaveReportPhotos(t.program);
    const auto prompts = t.dialogs.prompts();
    ASSERT_EQ(prompts.size(), 2u);
    // The place of the path is empty here: the two returns follow each other directly.
    for (const auto& prompt : prompts) EXPECT_EQ(prompt, "Error !!!    \r\r      Subscript out of range");
    EXPECT_EQ(t.stored("p100"), "100");
    EXPECT_EQ(t.stored("p101"), "(null)");
}

TEST(ReportPictures, WithoutFolderOrListNothingChanges) {
    PictureHome noFolder("Photo BLOB");
    noFolder.list("Photo.jpg\r\n");
    SaveReportPhotos(noFolder.program);
    EXPECT_TRUE(noFolder.dialogs.calls().empty());
    // A closed connection shows that the store ended before it reached the database.
    EXPECT_FALSE(noFolder.program.common.ReportConnection.isOpen());

    PictureHome noList("Photo BLOB");
    noList.picture("Photo.jpg", "photo");
    SaveReportPhotos(noList.program);
    EXPECT_EQ(noList.dialogs.prompts(), std::vector<std::string>{"Images File not Present"});
    // rows() reads through this connection, so it is opened here before the count.
    noList.program.common.ReportConnection.open(noList.home() / "Reports.mdb");
    EXPECT_EQ(noList.rows(), 1);
}

TEST(ReportPictures, TheImportsOwnStoreStaysSilent) {
    PictureHome t("Photo BLOB");
    t.picture("Photo.jpg", "photo");
    t.list("Photo.jpg\r\nNothing.jpg\r\n");
    storeReportPictures(t.program, PictureErrors::Silent);
    EXPECT_TRUE(t.dialogs.calls().empty());
    EXPECT_EQ(t.stored("Photo"), "photo");
}

TEST(ReportPictures, ANameCannotLeaveThePictureFolder) {
    PictureHome t("Photo BLOB, secret BLOB");
    // This is where "../secret.jpg" leads from drive/ReportPhoto, so the name points to a real
    // file outside the folder.
    t.root.write("drive/secret.jpg", "outside");
    t.picture("Photo.jpg", "photo");
    t.list("../secret.jpg\r\nPhoto.jpg\r\n");
    SaveReportPhotos(t.program);
    ASSERT_EQ(t.dialogs.prompts().size(), 2u);  // the read and the store of that name
    EXPECT_EQ(t.stored("Photo"), "photo");
    EXPECT_EQ(t.stored("secret"), "(null)");
}

// The diagram pictures of the main window open in the picture window from the folder
// "ReportPhoto" at the drive root; the folder and the picture are found in any spelling.
TEST(DiagramPictures, AreFoundInAnySpellingAndShownInThePictureWindow) {
    struct Case {
        const char* folder;
        const char* simple;
        const char* diameter;
    };
    const Case cases[] = {
        {"ReportPhoto", "SIMPLE_REPORT_COLOR.EMF", "DIAMETER_REPORT_COLOR.EMF"},
        {"reportphoto", "simple_report_color.emf", "Diameter_Report_Color.emf"},
        {"REPORTPHOTO", "Simple_Report_Color.EMF", "DIAMETER_REPORT_COLOR.emf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        AppHome t;
        auto& w = t.loadedWindow();
        // write returns the path as spelled on disk, and the picture window must show that very
        // path, not the spelling the program asks for.
        const auto simple = t.root.write(std::filesystem::path("drive") / c.folder / c.simple, "simple");
        const auto diameter = t.root.write(std::filesystem::path("drive") / c.folder / c.diameter, "diameter");
        auto& picture = t.program.forms.get<frmImage>();
        // Both controls open the same simple picture.
        for (forms::Image* control : {&w.Image_act, &w.simpleReportPicture}) {
            control->Click();
            EXPECT_TRUE(picture.isLoaded());
            EXPECT_EQ(picture.picture.Picture(), simple.string());
            EXPECT_EQ(picture.Height(), 4500);
        }
        w.Image_grd_act.Click();
        EXPECT_EQ(picture.picture.Picture(), diameter.string());
        EXPECT_EQ(picture.Width(), 10500);
        EXPECT_TRUE(t.dialogs.calls().empty());
    }
}

// A diagram picture that is missing is named, and the picture window shows nothing: one
// already open with the other picture closes.
TEST(DiagramPictures, AMissingPictureIsNamedAndNothingIsShown) {
    AppHome t;
    auto& w = t.loadedWindow();
    auto& picture = t.program.forms.get<frmImage>();
    const auto folder = t.drive() / "ReportPhoto";
    // No picture folder exists yet, so the first message names it in the default spelling,
    // "ReportPhoto".
    w.Image_grd_act.Click();
    EXPECT_FALSE(picture.isLoaded());
    // Creates the folder in lower case with the simple picture alone, so the next click opens the
    // window and the one after it fails.
    t.root.write("drive/reportphoto/SIMPLE_REPORT_COLOR.EMF", "simple");
    w.Image_act.Click();
    ASSERT_TRUE(picture.isLoaded());
    w.Image_grd_act.Click();
    EXPECT_FALSE(picture.isLoaded());
    // The second message carries the folder as found on disk, "reportphoto", while the missing
    // file keeps the spelling it was asked for.
    EXPECT_EQ(t.dialogs.prompts(),
              (std::vector<std::string>{
                  "The picture " + (folder / "DIAMETER_REPORT_COLOR.EMF").string() + " was not found: it is not shown.",
                  "The picture " + (t.drive() / "reportphoto" / "DIAMETER_REPORT_COLOR.EMF").string() +
                      " was not found: it is not shown."}));
}
