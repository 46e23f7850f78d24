# shellcheck shell=sh
# Sourced by the scripts that build a static Qt (qtbase) for the program:
# Qt's configure options for what the program uses and nothing more, the same
# on every system it is built for. Each build adds its own platform's options
# (platform plug-ins, bundled or system libraries, the run-time).
#
# What the program and its tests use: Core, Gui, Widgets and Test; painted
# label-like controls, QLabel (the start-up benchmark's stock window),
# QLineEdit with its context menu and the clipboard, QComboBox over a list
# view, QPushButton, a scroll area, QMessageBox (on Linux; Windows shows its
# own), the Windows, Fusion and native styles, accessibility, FreeType and
# HarfBuzz, PNG pictures, Qt's translations, qt.conf (so QSettings), and
# input methods. Everything else below is left out, so that neither its code
# nor what only it pulls in (the MIME database, PCRE2, the CSS parser) is
# linked into the program.

# The modules the program does not link, and the graphics APIs it does not
# draw with.
qt_unused_modules="-no-feature-network -no-feature-sql -no-feature-xml
-no-feature-printsupport -no-feature-concurrent -no-opengl -no-feature-vulkan"

# Qt Core: files, processes, text formats, models, calendars and the parsing
# of dates it never
# reaches.
qt_unused_core="-no-feature-mimetype -no-feature-sharedmemory -no-feature-systemsemaphore
-no-feature-process -no-feature-xmlstream -no-feature-filesystemwatcher
-no-feature-proxymodel -no-feature-stringlistmodel -no-feature-gestures
-no-feature-jalalicalendar -no-feature-hijricalendar -no-feature-timezone
-no-feature-commandlineparser -no-pcre -no-feature-future
-no-feature-sha3-fast -no-feature-datetimeparser"

# Qt Gui: rich and marked-up text, image formats other than PNG and XPM
# (which drag and drop, kept for the item views, needs), printing to PDF,
# the tray, undo stacks, painting in more than 8 bits a channel, and tablets
# (whose Windows code Debian's repack of Qt leaves out).
qt_unused_gui="-no-feature-texthtmlparser -no-feature-textmarkdownreader
-no-feature-textmarkdownwriter -no-feature-textodfwriter -no-feature-cssparser
-no-feature-filesystemmodel -no-feature-movie
-no-feature-imageformatplugin -no-feature-imageformat_bmp -no-feature-imageformat_ppm
-no-feature-imageformat_xbm -no-feature-image_heuristic_mask
-no-feature-image_text -no-feature-picture -no-feature-pdf -no-feature-desktopservices
-no-feature-systemtrayicon -no-feature-whatsthis -no-feature-undocommand
-no-feature-raster-64bit -no-feature-raster-fp -no-feature-tabletevent"

# Qt Widgets: every widget, dialog and view that the window does not show,
# but for the tab bar and widget, the spin box (with validators) and the tree
# view, without which the Windows Vista style of Qt 6.4 does not build.
qt_unused_widgets="-no-feature-style-stylesheet -no-feature-effects -no-feature-treewidget
-no-feature-listwidget -no-feature-tablewidget -no-feature-commandlinkbutton
-no-feature-datetimeedit -no-feature-textbrowser
-no-feature-splashscreen -no-feature-splitter -no-feature-formlayout -no-feature-lcdnumber
-no-feature-radiobutton
-no-feature-fontcombobox -no-feature-toolbar -no-feature-toolbox
-no-feature-groupbox -no-feature-buttongroup -no-feature-mainwindow -no-feature-dockwidget
-no-feature-mdiarea -no-feature-resizehandler -no-feature-statusbar -no-feature-menubar
-no-feature-progressbar -no-feature-dial -no-feature-scroller -no-feature-graphicsview
-no-feature-graphicseffect -no-feature-textedit -no-feature-syntaxhighlighter
-no-feature-rubberband -no-feature-tooltip -no-feature-statustip -no-feature-sizegrip
-no-feature-calendarwidget -no-feature-keysequenceedit -no-feature-colordialog
-no-feature-filedialog -no-feature-fontdialog -no-feature-progressdialog
-no-feature-inputdialog -no-feature-errormessage -no-feature-wizard -no-feature-tableview
-no-feature-datawidgetmapper -no-feature-columnview
-no-feature-completer -no-feature-fscompleter -no-feature-undoview"

# Qt Test: the model tester.
qt_unused_test="-no-feature-itemmodeltester"

# What the program uses, as one list for configure.
qt_program_features="$qt_unused_modules $qt_unused_core $qt_unused_gui $qt_unused_widgets
$qt_unused_test"

# CMake options for Qt's build, after configure's "--": Qt 6.4 looks for
# PCRE2 as a required package even when regular expressions are off.
qt_program_cmake_options="-DCMAKE_DISABLE_FIND_PACKAGE_WrapPCRE2=ON"

# Compiled for size: the program's time goes to loading and the first frame,
# not to loops in Qt; under Wine it starts as fast as with Qt's -O2 and every
# feature.
qt_size_options="-optimize-size"

# Mends Qt 6.4.2's source (the unpacked qtbase, $1) where it does not build
# with the features above left out: Qt Widgets' compatibility functions are
# built even for the tool and menu bars, QAbstractButton includes the
# application's private header only with button groups, and the Windows
# Vista style includes the headers of widgets that are left out, casts to
# their classes and to table views' (a test by class name does the same
# without them) and draws tool bars; and two places that are all that links
# the C++ library's locales and streams in. Each mend replaces text that
# must be there as many times as it says, and is not made twice.
qt_mend_source() {
    python3 - "$1" <<'PY'
import sys

MENDS = {
    "src/widgets/compat/removed_api.cpp": [
        ('\n#include "qtoolbar.h"\n', '\n#if QT_CONFIG(toolbar)\n#include "qtoolbar.h"\n'),
        ('\n#include "qmenubar.h"\n', '\n#endif\n#if QT_CONFIG(menubar)\n#include "qmenubar.h"\n'),
        ("\n// #include <qotherheader.h>\n", "\n#endif\n// #include <qotherheader.h>\n"),
    ],
    "src/plugins/styles/windowsvista/qwindowsvistastyle_p_p.h": [
        ("\n#include <%s.h>\n" % name, "\n#if QT_CONFIG(%s)\n#include <%s.h>\n#endif\n" % (feature, name))
        for name, feature in (("qradiobutton", "radiobutton"), ("qgroupbox", "groupbox"),
                              ("qtextedit", "textedit"), ("qinputdialog", "inputdialog"))
    ],
    "src/plugins/styles/windowsvista/qwindowsvistastyle.cpp": [
        ("qobject_cast<const QInputDialog *> (widget)", '(widget && widget->inherits("QInputDialog"))'),
        ("qobject_cast<QInputDialog *> (widget)", '(widget && widget->inherits("QInputDialog"))', 2),
        ("qobject_cast<QGroupBox*>(widget)", '(widget && widget->inherits("QGroupBox"))', 2),
        ("!qobject_cast<const QTableView*>(view)", '!view->inherits("QTableView")'),
        ("qobject_cast<const QTableView*>(widget)", '(widget && widget->inherits("QTableView"))'),
        ("    case CE_ToolBar:\n", "#if QT_CONFIG(toolbar)\n    case CE_ToolBar:\n"),
        ("            QWindowsStyle::drawControl(element, &copyOpt, painter, widget);\n        }\n"
         "        break;\n", "            QWindowsStyle::drawControl(element, &copyOpt, painter, widget);\n"
         "        }\n        break;\n#endif\n"),
    ],
    # The C++ library's locales and streams, half a megabyte in a static
    # program, for two places only: an ASCII lower case and a debugging dump.
    "src/3rdparty/double-conversion/double-conversion/string-to-double.cc": [
        ("  static const std::ctype<char>& cType =\n"
         "      std::use_facet<std::ctype<char> >(std::locale::classic());\n"
         "  return cType.tolower(ch);\n",
         "  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;\n"),
    ],
    "src/widgets/kernel/qwidget.cpp": [
        ("        std::stringstream s;\n"
         "        s << '<'\n"
         "          << q->width() << 'x' << q->height()\n"
         "          << std::showpos << q->x() << q->y()\n"
         "          << '>';\n"
         "        flags += s.str();\n",
         "        const auto signed_ = [](int n) { return (n < 0 ? \"\" : \"+\") + std::to_string(n); };\n"
         "        flags += '<' + std::to_string(q->width()) + 'x' + std::to_string(q->height())\n"
         "            + signed_(q->x()) + signed_(q->y()) + '>';\n"),
    ],
    "src/widgets/widgets/qabstractbutton.cpp": [
        ('#include "qabstractbutton_p.h"\n#include "qevent.h"\n',
         '#include "qabstractbutton_p.h"\n#include "private/qapplication_p.h"\n#include "qevent.h"\n'),
    ],
}
for name, mends in MENDS.items():
    path = sys.argv[1] + "/" + name
    with open(path, encoding="utf-8") as source:
        text = source.read()
    if all(mend[1] in text for mend in mends):
        continue
    for old, new, *count in mends:
        if text.count(old) != (count or [1])[0]:
            sys.exit("qt_mend_source: %s is not as expected" % path)
        text = text.replace(old, new)
    with open(path, "w", encoding="utf-8") as source:
        source.write(text)
PY
}
