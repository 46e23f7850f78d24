/*
 * Checks the running program's name and path against each other, then the cutting of a file name
 * from fixed paths, which need not exist.
 */
#include "rtl/ProgramFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The test program asks about itself; CMake gives its file name.
TEST(ProgramFile, IsTheRunningProgram) {
    const std::string name = HEAT_TEST_PROGRAM;
    EXPECT_EQ(rtl::ProgramFileName(), name);
    const std::string path = rtl::ProgramFilePath();
    // Strictly longer, so that a character is left before the name: with equal lengths the
    // unsigned index of the separator below would wrap around.
    ASSERT_GT(path.size(), name.size());
    EXPECT_EQ(path.substr(path.size() - name.size()), name);
    const char separator = path[path.size() - name.size() - 1];
    EXPECT_TRUE(separator == '/' || separator == '\\') << path;
}

// Each system's folder separators: Linux's "/" alone, Windows' "\" and "/".
TEST(ProgramFile, FileNameIsCutAtTheSystemsLastSeparator) {
    const struct {
        const char* path;
        const char* onLinux;
        const char* onWindows;
    } cases[] = {
        {"/usr/bin/heat", "heat", "heat"},
        {"/opt/v1.2/Project1", "Project1", "Project1"},
        {"Project1", "Project1", "Project1"},
        {"/usr/bin/", "", ""},
        {"", "", ""},
        {"C:\\Школа\\PUPIL.EXE", "C:\\Школа\\PUPIL.EXE", "PUPIL.EXE"},
        {"Z:/work/a\\b.exe", "a\\b.exe", "b.exe"},
        {"\\\\server\\share\\c/d.exe", "d.exe", "d.exe"},
        {"/tmp/a\\", "a\\", ""},
    };
    for (const auto& c : cases) {
        // One column counts per system: "Z:/work/a\b.exe" gives "a\b.exe" on Linux, "b.exe" on
        // Windows. Without a separator the whole path is expected, after a final one nothing.
        EXPECT_EQ(rtl::FileNameOf(c.path), HEAT_WINDOWS ? c.onWindows : c.onLinux) << c.path;
    }
}

}  // namespace
