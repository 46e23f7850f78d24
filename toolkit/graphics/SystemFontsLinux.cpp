#include <QFileInfo>
#include <QStringList>

#include "rtl/ProgramFile.h"
#include "toolkit/graphics/SystemFonts.h"

namespace toolkit {

namespace {

constexpr const char* kRegular = "tahoma.ttf";
constexpr const char* kBold = "tahomabd.ttf";
// Where Debian's fonts-wine installs the pair, given by the build; empty in
// the portable program, which looks in no system's folders.
constexpr const char* kWineFonts = HEAT_WINE_FONTS;

bool HoldsPair(const QString& folder) {
    return QFileInfo(folder + QLatin1Char('/') + QLatin1String(kRegular)).isFile() &&
           QFileInfo(folder + QLatin1Char('/') + QLatin1String(kBold)).isFile();
}

}  // namespace

// The pair beside the program first, where the portable program carries it.
QStringList TahomaFiles() {
    QStringList folders;
    const QString program = QString::fromStdString(rtl::ProgramFilePath());
    if (!program.isEmpty()) folders << QFileInfo(program).path();
    if (*kWineFonts != '\0') folders << QString::fromUtf8(kWineFonts);
    for (const QString& folder : folders) {
        if (HoldsPair(folder)) {
            return {folder + QLatin1Char('/') + QLatin1String(kRegular),
                    folder + QLatin1Char('/') + QLatin1String(kBold)};
        }
    }
    return {};
}

}  // namespace toolkit
