// What the start-up road and the main window hold for the whole run: the options
// read from "YKExportParam.txt", the first GIA class, the degree factor and the
// cutting type chosen at window load.
#pragma once

#include <cstdint>
#include <string>

namespace facetrix {

struct AppState {
    // Options of "YKExportParam.txt" as texts; "0" when a key is missing or empty.
    std::string OptFast = "0";                 // "Fast"
    std::string OptStn = "0";                  // "Stn": stone id and measure counter on
    std::string OptLmt = "0";                  // "Lmt": re-measure limit
    std::string OptStr = "0";                  // "Str": default star length
    std::string OptUpr = "0";                  // "Upr": default lower-girdle and lower-half value
    std::string OptSemi = "0";                 // "Semi"
    std::string OptBorderlineChecking = "0";   // "Borderline Checking"
    std::string OptInt = "0";                  // "Int": rule tables match the min-max range

    std::string StartGiaClass;                 // GIA class of the first grading; "" until then
    int16_t StartGiaSerial = 0;                // its class serial; 0 until then
    double DegToRad = 3.14159265358979 / 180;  // set when the main window is created
    std::string ctype;                         // cutting type read when the main window loads
    std::string usLabName;                     // user laboratory's name in upper case
};

}  // namespace facetrix
