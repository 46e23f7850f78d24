// The second yardstick for Project1's start-up: the same window as a Qt
// programmer would write it with stock widgets and no toolkit of its own. A
// scroll area holds QLabels for the sentence, the prompt and the two result
// lines, a QComboBox, three QLineEdits, a QPushButton and a QLabel with the
// illustration as a QPixmap, read from the same JPEG stream at start; the
// places, fonts (Wine's Tahoma at 16 pixels, bold where the window has it)
// and colours are the window's. Like Project1 it shows the icon, loads Qt's
// Russian texts under a Russian locale and names its controls for screen
// readers. It is written to start as fast as plain Qt can: the fonts are
// registered once and the application font is set before any widget exists.
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTranslator>
#include <QWidget>

namespace {

const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);

QFont Tahoma(bool bold) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    font.setBold(bold);
    return font;
}

QLabel* Label(QWidget* parent, const QString& text, const QRect& place, const QFont& font,
              const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setGeometry(place);
    return label;
}

QLineEdit* Field(QWidget* parent, const QString& text, const QRect& place, const QFont& font,
                 const QString& name) {
    auto* field = new QLineEdit(text, parent);
    field->setFont(font);
    field->setGeometry(place);
    field->setAccessibleName(name);
    return field;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
    }
    QTranslator translator;
    if (QLocale::system().language() == QLocale::Russian &&
        translator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&translator);
    }
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/MAINICON.png"), "PNG")));
    const QFont regular = Tahoma(false);
    const QFont bold = Tahoma(true);
    QApplication::setFont(regular);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Тепловые явления"));
    window.setGeometry(197, 121, 785, 387);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, kMoneyGreen);
    window.setPalette(palette);

    auto* scroll = new QScrollArea(&window);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setGeometry(0, 0, 785, 387);
    auto* content = new QWidget;
    content->setAutoFillBackground(true);

    Label(
        content,
        QStringLiteral("Сколько                        нужно сжечь, чтобы нагреть воду массой     "
                       "        кг на             град. С ?"),
        QRect(8, 32, 789, 19), bold, Qt::black);
    Label(content, QStringLiteral("Введите ответ: "), QRect(24, 216, 116, 19), regular, Qt::black);
    QLabel* verdict =
        Label(content, QStringLiteral("   "), QRect(280, 225, 15, 19), regular, Qt::red);
    verdict->setAutoFillBackground(true);
    Label(content, QStringLiteral("   "), QRect(200, 276, 25, 20), regular,
          QColor(0x80, 0x00, 0x00));

    auto* picture = new QLabel(content);
    picture->setPixmap(QPixmap(QStringLiteral(":/Illustration.jpg"), "JPG"));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setGeometry(560, 144, 145, 153);
    picture->setAccessibleName(QStringLiteral("котелок над костром"));

    auto* check = new QPushButton(QStringLiteral("Проверить"), content);
    check->setAutoDefault(false);
    check->setGeometry(16, 272, 153, 25);
    QLineEdit* answer = Field(content, QStringLiteral("0"), QRect(152, 216, 97, 27), regular,
                              QStringLiteral("ваш ответ, кг"));
    QLineEdit* mass = Field(content, QStringLiteral("1"), QRect(556, 32, 45, 27), bold,
                            QStringLiteral("масса воды, кг"));
    mass->setLayoutDirection(Qt::LeftToRight);
    QLineEdit* rise = Field(content, QStringLiteral("1"), QRect(664, 32, 41, 27), bold,
                            QStringLiteral("на сколько градусов нагреть"));
    auto* fuel = new QComboBox(content);
    fuel->addItems({QStringLiteral("Дров"), QStringLiteral("Угля"), QStringLiteral("Нефти"),
                    QStringLiteral("Спирта"), QStringLiteral("Киросина"),
                    QStringLiteral("Пороха")});
    fuel->setGeometry(88, 32, 97, 27);
    fuel->setAccessibleName(QStringLiteral("вид топлива"));

    QWidget::setTabOrder(check, answer);
    QWidget::setTabOrder(answer, mass);
    QWidget::setTabOrder(mass, rise);
    QWidget::setTabOrder(rise, fuel);
    const QRect used = content->childrenRect();
    content->resize(used.right() + 1, used.bottom() + 1);
    scroll->setWidget(content);
    check->setFocus();
    window.show();
    return application.exec();
}
