#include "rtl/ProgramFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The test program asks about itself; CMake gives its file name.
TEST(ProgramFile, IsTheRunningProgram) {
    const std::string name = HEAT_TEST_PROGRAM;
    EXPECT_EQ(rtl::ProgramFileName(), name);
    const std::string path = rtl::ProgramFilePath();
    ASSERT_GT(path.size(), name.size());
    EXPECT_EQ(path.substr(path.size() - name.size()), name);
    const char separator = path[path.size() - name.size() - 1];
    EXPECT_TRUE(separator == '/' || separator == '\\') << path;
}

}  // namespace
