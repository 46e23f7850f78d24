// A label as a sighted reader reads it: where controls with windows lie over
// runs of its blanks, their contents are read in those places. A question
// with a list and two fields set into its gaps is heard whole that way.
#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace toolkit {

class TForm;
class TLabel;

// The controls with windows that lie over the label, left to right.
std::vector<QWidget*> ControlsOver(const TLabel& label);

// The caption with each run of two or more blanks holding, in order from the
// left, the value of the next control over the label, as a screen reader
// reads that value; blanks become one.
QString ReadingOf(const TLabel& label);

// Keeps what screen readers read of each label with controls over it
// current as those controls change: the label's name, and the description
// of every control of the form whose description is the label's caption
// (its runs of blanks made one).
// For a form that has been built.
void FollowReadings(TForm& form);

}  // namespace toolkit
