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

# Qt Core: files, processes, text formats, models and calendars it never
# reaches.
qt_unused_core="-no-feature-mimetype -no-feature-sharedmemory -no-feature-systemsemaphore
-no-feature-process -no-feature-xmlstream -no-feature-filesystemwatcher
-no-feature-proxymodel -no-feature-stringlistmodel -no-feature-gestures
-no-feature-jalalicalendar -no-feature-hijricalendar -no-feature-timezone
-no-feature-commandlineparser -no-pcre -no-feature-future
-no-feature-sha3-fast"

# Qt Gui: rich and marked-up text, drag and drop, image formats other than
# PNG, printing to PDF, the tray, undo stacks, validators, and painting in
# more than 8 bits a channel.
qt_unused_gui="-no-feature-texthtmlparser -no-feature-textmarkdownreader
-no-feature-textmarkdownwriter -no-feature-textodfwriter -no-feature-cssparser
-no-feature-draganddrop -no-feature-filesystemmodel -no-feature-movie
-no-feature-imageformatplugin -no-feature-imageformat_bmp -no-feature-imageformat_ppm
-no-feature-imageformat_xbm -no-feature-imageformat_xpm -no-feature-image_heuristic_mask
-no-feature-image_text -no-feature-picture -no-feature-pdf -no-feature-desktopservices
-no-feature-systemtrayicon -no-feature-whatsthis -no-feature-undocommand
-no-feature-validator -no-feature-raster-64bit -no-feature-raster-fp -no-feature-tabletevent"

# Qt Widgets: every widget, dialog and view that the window does not show.
qt_unused_widgets="-no-feature-style-stylesheet -no-feature-effects -no-feature-treewidget
-no-feature-listwidget -no-feature-tablewidget -no-feature-commandlinkbutton
-no-feature-datetimeedit -no-feature-stackedwidget -no-feature-textbrowser
-no-feature-splashscreen -no-feature-splitter -no-feature-formlayout -no-feature-lcdnumber
-no-feature-radiobutton -no-feature-spinbox -no-feature-tabbar -no-feature-tabwidget
-no-feature-fontcombobox -no-feature-toolbutton -no-feature-toolbar -no-feature-toolbox
-no-feature-groupbox -no-feature-buttongroup -no-feature-mainwindow -no-feature-dockwidget
-no-feature-mdiarea -no-feature-resizehandler -no-feature-statusbar -no-feature-menubar
-no-feature-progressbar -no-feature-dial -no-feature-scroller -no-feature-graphicsview
-no-feature-graphicseffect -no-feature-textedit -no-feature-syntaxhighlighter
-no-feature-rubberband -no-feature-tooltip -no-feature-statustip -no-feature-sizegrip
-no-feature-calendarwidget -no-feature-keysequenceedit -no-feature-colordialog
-no-feature-filedialog -no-feature-fontdialog -no-feature-progressdialog
-no-feature-inputdialog -no-feature-errormessage -no-feature-wizard -no-feature-tableview
-no-feature-treeview -no-feature-datawidgetmapper -no-feature-columnview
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
# not to loops in Qt.
qt_size_options="-optimize-size"
