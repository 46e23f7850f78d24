/*
 * Folds the chosen item into the list's name; when either part is empty, the other stands alone.
 */
#include "toolkit/controls/ListReading.h"

namespace toolkit {

// "вид топлива: Дров"
QString ListName(const QString& name, const QString& chosen) {
    if (name.isEmpty() || chosen.isEmpty()) return name.isEmpty() ? chosen : name;
    return name + QStringLiteral(": ") + chosen;
}

bool ChoiceRenamesList() { return true; }

}  // namespace toolkit
