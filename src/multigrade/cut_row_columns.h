// The sub-grade columns of the fixed laboratories' result rows: for each column, the field
// of the laboratory's grading it takes. The row writers store them after the overall class.
#pragma once

#include "common/lab_result.h"
#include "vb/variant.h"

#include <utility>
#include <vector>

namespace facetrix {

using CutRowColumns = std::vector<std::pair<const char*, vb::Variant>>;

// GIA and IIDGR: the 29 columns of sub-grades, girdle descriptions, FacetWare and digging
// and painting results.
CutRowColumns giaFamilyRowColumns(const LabResult& r);
// AGS and AGS Gold: the sub-grade classes and the girdle and culet descriptions; only the
// AGS row names the spread class (`spread`), AGS Gold's column stays empty.
CutRowColumns agsRowColumns(const LabResult& r, bool spread);
// HRD Hearts & Arrows: its five classes and two girdle descriptions; the columns it does
// not grade are emptied.
CutRowColumns heartsArrowsRowColumns(const LabResult& r);
// HRD 2009: its twelve classes, the lower-half class in both of its columns.
CutRowColumns hrd2009RowColumns(const LabResult& r);

}  // namespace facetrix
