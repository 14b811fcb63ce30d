// The report pictures at start: the pictures named in "Reportimages.txt" beside the
// program, read from the folder "ReportPhoto" at the drive root, stored as one new row
// of table "Images" of the reports database, one column per picture; one that cannot be
// drawn is named with the reason and stored empty, as a missing one is.
#pragma once

namespace facetrix {

struct Program;

// Shown: every failing step tells the operator and the next step runs; Silent: the
// failures are ignored without a word.
enum class PictureErrors { Shown, Silent };

namespace SetR7ProcessStatus {

// The most pictures the list may name; further lines are reported and not stored.
inline constexpr int kMostReportPictures = 101;

void SaveReportPhotos(Program& program);
// SaveReportPhotos with the failure handling given.
void storeReportPictures(Program& program, PictureErrors errors);

}  // namespace SetR7ProcessStatus
}  // namespace facetrix
