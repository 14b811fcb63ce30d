// The main window's pictures of the folder "icons" (the tool bar's, the tabs', the lock
// boxes' and the range icons'), shown through the Qt binder: one that is there but cannot
// be drawn is named with the reason as the window loads, and the road goes on without it.
#include "common/app_state.h"
#include "started_program.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace facetrix {
namespace {

namespace fs = std::filesystem;

void damage(const fs::path& home) {
    const fs::path icons = home / "icons";
    std::ofstream(icons / "Open.xpm", std::ios::binary | std::ios::trunc);  // empty
    std::string lock;
    {
        std::ifstream in(icons / "lock_free.xpm", std::ios::binary);
        lock.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::ofstream(icons / "lock_free.xpm", std::ios::binary | std::ios::trunc) << lock.substr(0, lock.size() / 2);
    std::ofstream(icons / "Exit.xpm", std::ios::binary | std::ios::trunc) << std::string(300, '\x9c');
}

class DamagedIcons : public StartedProgram {
protected:
    DamagedIcons() : StartedProgram(damage) {}
};

TEST_F(DamagedIcons, AreNamedWithTheReasonAndTheRoadGoesOn) {
    const std::string text = said();
    int named = 0;
    for (std::size_t at = text.find("The picture "); at != std::string::npos; at = text.find("The picture ", at + 1))
        ++named;
    EXPECT_EQ(named, 3) << text;
    for (const char* name : {"Open.xpm", "lock_free.xpm", "Exit.xpm"})
        EXPECT_NE(text.find("The picture " + (home / "icons" / name).string() + " cannot be read: "), std::string::npos)
            << name << "\n"
            << text;
    // The stone is graded and stored as from a whole folder.
    EXPECT_EQ(program.app.runFailed, "");
    EXPECT_EQ(program.app.runRefused, "");
}

}  // namespace
}  // namespace facetrix
