// The C++ run-time linked as a library: GLIBCXX and CXXABI versions.
#include <iostream>
#include <string>

int main() {
    std::cout << std::string("cxx") << '\n';
    return 0;
}
