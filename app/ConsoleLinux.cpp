/*
 * Hands the text to stdio and flushes at once, since buffered output can fail late.
 */
#include <cstdio>

#include "app/Console.h"

namespace app {

bool WriteOut(std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return written && std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
}

}  // namespace app
