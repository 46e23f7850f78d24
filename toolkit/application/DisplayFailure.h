// When the windowing system cannot be reached, Qt ends the process with
// abort(), leaving a core file, after telling the user that reinstalling the
// program may help. While the application object is made, this guard puts
// one line of the program's own in its place, "<program>: cannot open the
// display ...", naming the display (or saying that the windowing system's
// plug-in could not be loaded), and ends the process with exit code 1.
// Qt's other messages of that time are held back and passed on afterwards,
// unless the start failed.
#pragma once

#include <QtGlobal>

namespace toolkit {

class DisplayFailureGuard {
  public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

  private:
    QtMessageHandler previous_;
};

}  // namespace toolkit
