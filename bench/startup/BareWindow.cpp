// The yardstick for Project1's start-up: a bare Qt window of the same size,
// place and colour with one label, and nothing else. It is built like
// Project1 (same folder, same build type) and its label uses Qt's default
// face. What Project1 must do beyond it is measured against it, not added to
// it: the icon, registering and loading Tahoma in two weights, the Qt
// translations, reading its description, ten controls and the picture, which
// is decoded at the first paint.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setGeometry(197, 121, 785, 387);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QLabel label(QStringLiteral("Тепловые явления"), &window);
    label.move(8, 32);
    window.show();
    return application.exec();
}
