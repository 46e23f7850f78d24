// The real main window, built from the description that the program carries,
// shown and active on the offscreen platform.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

#include "tests/MessageBoxWatch.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TLabel.h"
#include "ui/Unit1.h"

// Label widths and the runs of blanks hold for Tahoma's advances only.
inline bool HaveTahoma() { return QFontDatabase::hasFamily(QStringLiteral("Tahoma")); }

class Form1Test : public testing::Test {
  protected:
    void SetUp() override {
        form_ = std::make_unique<TForm1>();
        form_->Load();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    void TearDown() override { form_.reset(); }

    TForm1& Form() { return *form_; }
    QWidget* Focused() const { return QApplication::focusWidget(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focused(), key, modifiers);
    }

    // Types letters that QTest cannot name, as a keyboard of their alphabet would.
    static void TypeLetters(QWidget* target, const QString& letters) {
        for (const QChar letter : letters) {
            const int key = letter.toUpper().unicode();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(letter));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
    }

    // What the error display showed while `action` ran; its OK is pressed.
    static Shown WithErrorDisplay(const std::function<void()>& action) {
        return WhileRunning(action);
    }

    std::unique_ptr<TForm1> form_;
};
