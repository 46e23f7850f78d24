/*
 * Returns two fixed paths, regular first, without checking that either exists.
 */
#include "toolkit/graphics/SystemFonts.h"

namespace toolkit {

QStringList TahomaFiles() {
    return {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
            QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")};
}

}  // namespace toolkit
