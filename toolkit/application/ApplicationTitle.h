#pragma once

#include <QString>

namespace toolkit {

// The program file's name after the last "/", cut at its first ".", every
// character after the first lower-cased: /opt/MYPROG.EXE gives Myprog.
QString ApplicationTitle(const QString& programPath);

}  // namespace toolkit
