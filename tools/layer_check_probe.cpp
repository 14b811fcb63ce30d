// A lowest-folder object that calls the top folder's code: its layer check must fail to
// link (the test LayerCheckRefusesUpwardCall), which shows that the check sees such calls.
namespace facetrix {
struct Program;
void provideWindows(Program& program);
void callUpwards(Program& program) { provideWindows(program); }
}  // namespace facetrix
