/*
 * Enters the control classes in the list of published classes by passing each one's Published()
 * description to RegisterClass.
 */
#include "toolkit/controls/StandardClasses.h"

#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TLabel.h"

namespace toolkit {

void RegisterStandardClasses() {
    // The initializer of a static local runs on the first call only, so later calls register
    // nothing again.
    static const bool registered = [] {
        for (const PublishedClass* type :
             {&TLabel::Published(), &TImage::Published(), &TButton::Published(),
              &TEdit::Published(), &TComboBox::Published()}) {
            RegisterClass(*type);
        }
        return true;
    }();
    (void)registered;
}

}  // namespace toolkit
