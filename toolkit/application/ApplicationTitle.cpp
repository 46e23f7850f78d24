#include "toolkit/application/ApplicationTitle.h"

namespace toolkit {

QString ApplicationTitle(const QString& fileName) {
    QString name = fileName;
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0) name.truncate(stop);
    if (name.isEmpty()) return name;
    // Counted in UTF-16 units, so a first character outside the BMP keeps both halves.
    const qsizetype first = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(first) + name.mid(first).toLower();
}

}  // namespace toolkit
