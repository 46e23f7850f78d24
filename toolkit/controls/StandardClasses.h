// The control classes that window descriptions may name, entered in the
// program-wide list of published classes.
#pragma once

namespace toolkit {

// TLabel, TImage, TButton, TEdit and TComboBox; once, however often called.
void RegisterStandardClasses();

}  // namespace toolkit
