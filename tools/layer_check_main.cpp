// The entry of the layer check programs (src/CMakeLists.txt): they are only linked, never
// run; the link is the check.
int main() { return 0; }
