// Anchors the value-semantics library in facetrix_core.
#include "vb/failure.h"
