// The main window's public setters through which other windows and the engines hand it
// single values, and the editing steps the suggestion searches drive on it.
#pragma once

#include "engines/grading_host.h"

#include <cstdint>
#include <string>

namespace facetrix {

struct Program;

// Entry 31 (total depth) := ThT; nothing derived.
void UpdateTHT(Program& program, double ThT);
// A value the grader picked for entry `index` from a list (a suggestion, a grade range, a
// girdle description): taken as the same value typed into its box would be, every held
// value kept, graded and stored in the records; or refused with a message, nothing changed.
// True when it was taken.
bool pickValue(Program& program, int16_t index, const std::string& value);
// A value picked in a grade range list for entry arrIndex (rounded, halves to even).
void UpdateFieldData(Program& program, float arrIndex, double xValue);
// The same for a girdle description value, then the suggestion panel closed.
void SetData(Program& program, int16_t Index, double Valu);
// Entry Index := Valu without deriving; a growing bezel maximum (16) first narrows the
// diameter. Failures reach the caller.
void SetAutoData(Program& program, int16_t Index, double Valu);

// The main window as the engines' suggestion searches see it. Made with the main
// window, it puts itself on the engines' host unless another is there already.
class MainWindowEditing final : public SuggestionWindow {
public:
    explicit MainWindowEditing(Program& program);
    ~MainWindowEditing() override;
    MainWindowEditing(const MainWindowEditing&) = delete;
    MainWindowEditing& operator=(const MainWindowEditing&) = delete;

    void setFBox(int16_t value) override;
    void setEsPav(double value) override { EsPav = value; }
    void setEsCrn(double value) override { EsCrn = value; }
    void setBoxText(int index, const std::string& text) override;
    void setChangedParamIndex(int16_t index) override;
    void UpdateData(bool full) override;
    void deriveShown() override;
    void SetAutoData(int16_t index, double value) override { facetrix::SetAutoData(program_, index, value); }
    void UpdateFieldData(float arrIndex, double xValue) override {
        facetrix::UpdateFieldData(program_, arrIndex, xValue);
    }
    void SetData(int16_t index, double valu) override { facetrix::SetData(program_, index, valu); }

    // The pavilion and crown angles of the last automatic suggestion.
    double EsPav = 0, EsCrn = 0;

private:
    Program& program_;
};

}  // namespace facetrix
