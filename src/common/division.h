// Division as the program's arithmetic does it: a zero divisor is a failure, never
// an infinity or a NaN that would travel on as a value.
#pragma once

#include "vb/failure.h"

namespace facetrix {

inline double divide(double dividend, double divisor) {
    if (divisor == 0) {
        if (dividend == 0) throw vb::Failure(vb::ErrorNumber::Overflow, "Overflow");
        throw vb::Failure(vb::ErrorNumber::DivisionByZero, "Division by zero");
    }
    return dividend / divisor;
}

}  // namespace facetrix
