// The report window's own import of the scanner's files beside the program into the
// reports database, on the window's connection OwnReportConnection: the dispatch, the
// stone tables of the shape family, the fancy proportion record, the rough planning
// export and the recut model's export.
#pragma once

namespace facetrix {

class ReportForm;

// ReportForm.PolishMain: with "Test.txt" present, the polished import, then the rough
// planning import when "ROUGH_RECUT.txt" is present, else the recut export import when
// "POLISH_RECUT.txt" is; without it, a "RoughValues.txt" is deleted and "Reports.bat"
// started. Stops at its first failure; a database failure tells the operator
// "YOUR DATABASE FILE NOT EXIST." and ends the program.
void PolishMain(ReportForm& form);

// ReportForm.LoadPolishData: GradeShape from the export's CUTTING_TYPE line, the
// loader of its family, then the weight check (WEIGHT_4_CT of 0 ends the program with
// a message) and the end hook "Data_End.bat" (started, then the program ends). Every
// step runs with errors ignored.
void LoadPolishData(ReportForm& form);

// ReportForm.LoadRoundTables, LoadFancyTables, LoadPrinceTables: the family's stone
// tables renewed with one row RID 101 holding the export's keys ("N/A" for an empty
// value), its result table with one empty row RID 101, the shape written into UserData;
// ReportFormUserData and ReportFormResultSet left open on those rows. Round and step
// cut take SemiPolishedFlag from MODEL_IS_SEMI_POLISHED; fancy adds the optical
// symmetry and azimuth figures to FancyRound4; fancy and step cut end with FillFancyQR.
void LoadRoundTables(ReportForm& form);
void LoadFancyTables(ReportForm& form);
void LoadPrinceTables(ReportForm& form);

// ReportForm.FillFancyQR: the one row of Fancy_QR, the fancy proportion block.
void FillFancyQR(ReportForm& form);

// ReportForm.SemiMainRough and LoadRoughSummary: "ROUGH_RECUT.txt" line by line into
// roughdata1 to roughdata4, then item by item into the runs of roughdata5.
void SemiMainRough(ReportForm& form);
void LoadRoughSummary(ReportForm& form);

// ReportForm.SemiMainRecut: "TEST_RECUT.TXT" into RecutRound1, CuttingType into the
// SHAPE of the UserData row left open; the export deleted.
void SemiMainRecut(ReportForm& form);

}  // namespace facetrix
