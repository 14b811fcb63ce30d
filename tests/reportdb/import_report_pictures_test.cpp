// The report pictures: the listed files of the "ReportPhoto" folder in the one row of "Images".

#include "common/app_state.h"
#include "program.h"
#include "reportdb/import_fixture.h"
#include "reportdb/scan_import.h"
#include "symmetry/picture_files.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace facetrix {
namespace {

// A small whole JPEG: a picture file is one followed by the text it is told apart by.
const std::string kJpeg = testing::greyJpeg(2, 2, 128);

// The columns stand for the cases of a listed name with its last four characters taken off:
// "Photo.jpg" gives Photo, while "Arrows.jpeg" gives "Arrows." with its dot, hence the quoted
// column.
struct PicturesFixture : ImportFixture {
    PicturesFixture()
        : ImportFixture({R"(CREATE TABLE Images (Photo BLOB, Proportions BLOB, Hearts BLOB, "Arrows." BLOB,
                            Missing BLOB, Outside BLOB))"}) {}
    void picture(const std::string& name, const std::string& bytes) {
        t.root.write(std::filesystem::path("drive") / "ReportPhoto" / name, kJpeg + bytes);
    }
    // Photo is the one column given a value, so a test can tell a row that was replaced from one
    // that was left as it stood.
    void seedImages() { connection().execute("INSERT INTO Images (Photo) VALUES (CAST('old' AS BLOB))"); }
};

TEST(ReportPictures, StoresEachListedPictureWholeUnderItsNameLessTheExtension) {
    PicturesFixture f;
    f.seedImages();
    // The length is given because the bytes hold a zero, at which a plain literal would end: four
    // raw bytes and the five of " jpeg" make nine.
    const std::string photo("\xFF\xD8\x00\x01 jpeg", 9);
    f.picture("Photo.jpg", photo);
    f.picture("Hearts.png", "hearts");
    f.picture("Arrows.jpeg", "arrows");
    f.t.root.write("Outside.jpg", "secret");
    // Besides the plain names the list holds one twice, one without a file, one that leads out of
    // the folder, a blank line and "a.b", which is too short to lose four characters. None of them
    // may stop the names after it.
    f.writeLines("Reportimages.txt", {"Photo.jpg", "Proportions.jpg", "Hearts.png", "Arrows.jpeg", "Missing.jpg",
                                      "../Outside.jpg", "", "a.b", "Proportions.jpg"});
    f.picture("Proportions.jpg", "second");
    SavePictures(f.program());

    const auto images = f.rows("Images");
    // The seeded row is replaced and not joined by a second one.
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].at("Photo"), kJpeg + photo);
    EXPECT_EQ(images[0].at("Proportions"), kJpeg + "second");
    EXPECT_EQ(images[0].at("Hearts"), kJpeg + "hearts");
    EXPECT_EQ(images[0].at("Arrows."), kJpeg + "arrows");
    // A listed name without its file stores an empty value, which differs from the null of a
    // column that was given nothing.
    EXPECT_EQ(images[0].at("Missing"), "");
    EXPECT_EQ(images[0].at("Outside"), "<null>");
    EXPECT_FALSE(f.program().app.pRec.isOpen());
    EXPECT_TRUE(f.t.dialogs.calls().empty());
}

TEST(ReportPictures, WithoutThePictureFolderOrTheListNothingChanges) {
    struct Case {
        bool folder, list;
        int messages;
    };
    // The folder counts before the list: without it the import ends silently even when the list is
    // missing too, and a missing list is reported only when the folder is there.
    const Case cases[] = {{false, false, 0}, {false, true, 0}, {true, false, 1}};
    for (const auto& c : cases) {
        PicturesFixture f;
        f.seedImages();
        if (c.folder) f.picture("Photo.jpg", "new");
        if (c.list) f.writeLines("Reportimages.txt", {"Photo.jpg"});
        SavePictures(f.program());
        // The old picture survives, so the table must not be emptied before both the folder and
        // the list are known to be present.
        EXPECT_EQ(f.row("Images").at("Photo"), "old") << c.folder << c.list;
        const auto messages = f.t.dialogs.messages();
        ASSERT_EQ(static_cast<int>(messages.size()), c.messages) << c.folder << c.list;
        if (c.messages) {
            EXPECT_EQ(messages[0].prompt, "Images File not Present");
            EXPECT_EQ(messages[0].icon, platform::MsgBoxIcon::None);
            EXPECT_FALSE(messages[0].title.has_value());
        }
    }
}

TEST(ReportPictures, AnEmptyListEmptiesTheTableAndAClosedConnectionIsOpened) {
    PicturesFixture f;
    f.seedImages();
    f.picture("Photo.jpg", "new");
    // An empty list is still a list: unlike a missing one it lets the import go on, which removes
    // the old row and adds none.
    f.t.write("Reportimages.txt", "");
    f.connection().close();
    SavePictures(f.program());
    EXPECT_TRUE(f.connection().isOpen());
    EXPECT_TRUE(f.rows("Images").empty());
}

TEST(ReportPictures, TakesTheFirstHundredAndOneNamesOfTheList) {
    std::vector<std::string> columns;
    // Columns P1 to P102 reach one past the last name taken, so that the limit shows as a null and
    // not as a missing column.
    for (int i = 1; i <= 102; ++i) columns.push_back(std::string("\"P").append(std::to_string(i)).append("\" BLOB"));
    std::string create = "CREATE TABLE Images (";
    for (std::size_t i = 0; i < columns.size(); ++i) create += (i ? ", " : "") + columns[i];
    create += ")";
    ImportFixture f({create.c_str()});
    std::string list;
    // P102 has a column, a file and a place in the list, so nothing but the limit of 101 names can
    // leave it null.
    for (int i = 1; i <= 150; ++i) {
        const std::string name = std::string("P").append(std::to_string(i)).append(".jpg");
        f.t.root.write(std::filesystem::path("drive") / "ReportPhoto" / name, kJpeg + name);
        list += name + "\r\n";
    }
    f.t.write("Reportimages.txt", list);
    SavePictures(f.program());
    const auto row = f.row("Images");
    EXPECT_EQ(row.at("P101"), kJpeg + "P101.jpg");
    EXPECT_EQ(row.at("P102"), "<null>");
}

}  // namespace
}  // namespace facetrix
