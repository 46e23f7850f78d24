#pragma once

#include <QString>

namespace toolkit {

// The program file's name (without its folder, rtl::ProgramFileName) cut at
// its first ".", every character after the first lower-cased: MYPROG.EXE
// gives Myprog.
QString ApplicationTitle(const QString& fileName);

}  // namespace toolkit
