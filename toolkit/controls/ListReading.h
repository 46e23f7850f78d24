// How screen readers hear the chosen item of a list that has a name of its
// own, as the system's bridge passes it on. Qt on Linux tells them neither
// the item's text nor a selection: they hear the item in the list's name,
// which they are told changed. Qt on Windows gives the item as the list's
// value, with its type and name, and announces each new one: the name is the
// list's own alone, so that the item is heard once.
#pragma once

#include <QString>

namespace toolkit {

// What screen readers read as the name of the list `name` with `chosen`
// chosen.
QString ListName(const QString& name, const QString& chosen);

// Whether screen readers are told of a new name with each new choice.
bool ChoiceRenamesList();

}  // namespace toolkit
