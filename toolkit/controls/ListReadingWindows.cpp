#include "toolkit/controls/ListReading.h"

namespace toolkit {

// "вид топлива", then the value "Дров"; a list without a name reads as its
// item, as Qt names it.
QString ListName(const QString& name, const QString& chosen) {
    return name.isEmpty() ? chosen : name;
}

// Qt passes a list's new name on: the same name again would be heard again.
bool ChoiceRenamesList() { return false; }

}  // namespace toolkit
