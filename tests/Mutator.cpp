/*
 * Reads a whole file unchanged as bytes; one that cannot be opened gives an empty string.
 */
#include "tests/Mutator.h"

#include <fstream>
#include <sstream>

namespace heat_tests {

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace heat_tests
