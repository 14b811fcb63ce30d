// The facetrix executable.
#include <iostream>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::cout << "Facetrix\n";
    return 0;
}
