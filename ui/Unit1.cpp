/*
 * Connects the window's controls to the exercise logic and holds no rules of its own. A click
 * reads the inputs, has the logic compute the correct answer, and shows that answer before judging
 * the user's. The remaining methods hand the toolkit the form's handlers, fields and reading
 * order.
 */
#include "ui/Unit1.h"

#include "logic/EntryRule.h"
#include "logic/HeatCheck.h"
#include "rtl/FormatSettings.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TLabel.h"

TForm1* Form1 = nullptr;

void TForm1::btn1Click(QObject* /*Sender*/) {
    // Fetched once, so reading the numbers and writing the answer use the same separator
    // throughout a click.
    const char separator = rtl::DecimalSeparator();
    const int position = cbb1->ItemIndex();
    const std::string massText = edt2->Text().toStdString();
    const std::string riseText = edt3->Text().toStdString();
    // Runs before either label is touched, so if it throws, both keep their old captions.
    const double correctAnswer = logic::CorrectAnswer(position, massText, riseText, separator);
    lbl5->SetCaption(QString::fromStdString(logic::CorrectAnswerText(correctAnswer, separator)));
    // Read only now: a failing answer leaves the new sentence beside the old verdict.
    const std::string answerText = edt1->Text().toStdString();
    lbl4->SetCaption(
        QString::fromStdString(logic::JudgeAnswer(answerText, correctAnswer, separator)));
}

// Key is a reference: the filter's result replaces the typed key for the caller.
void TForm1::edt2KeyPress(QObject* /*Sender*/, char32_t& Key) { Key = logic::FilterDigitKey(Key); }

void TForm1::edt3KeyPress(QObject* /*Sender*/, char32_t& Key) { Key = logic::FilterDigitKey(Key); }

void TForm1::edt1KeyPress(QObject* /*Sender*/, char32_t& Key) { Key = logic::FilterDigitKey(Key); }

// The lambdas capture this, so they must not be called after the form is gone.
std::vector<TForm1::PublishedHandler> TForm1::PublishedHandlers() {
    return {
        {"btn1Click", toolkit::TNotifyEvent([this](QObject* sender) { btn1Click(sender); })},
        {"edt2KeyPress", toolkit::TKeyPressEvent([this](QObject* sender, char32_t& key) {
             edt2KeyPress(sender, key);
         })},
        {"edt3KeyPress", toolkit::TKeyPressEvent([this](QObject* sender, char32_t& key) {
             edt3KeyPress(sender, key);
         })},
        {"edt1KeyPress", toolkit::TKeyPressEvent([this](QObject* sender, char32_t& key) {
             edt1KeyPress(sender, key);
         })},
    };
}

// Gives the addresses of the pointer members, not their values, so the receiver can set them while
// they are still null.
std::vector<TForm1::PublishedField> TForm1::PublishedFields() {
    return {{"lbl1", &lbl1}, {"lbl2", &lbl2}, {"btn1", &btn1}, {"lbl4", &lbl4}, {"edt1", &edt1},
            {"lbl5", &lbl5}, {"edt2", &edt2}, {"edt3", &edt3}, {"cbb1", &cbb1}, {"img1", &img1}};
}

// Copies the current pointers, so it is useful only after the fields have been set.
std::vector<toolkit::TControl*> TForm1::ReadingOrder() const {
    return {lbl1, cbb1, edt2, edt3, lbl2, edt1, btn1, lbl5, lbl4, img1};
}
