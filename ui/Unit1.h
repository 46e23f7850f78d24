// The main window: the exercise sentence with the fuel list and the two
// number fields laid over its gaps, the answer field, the check button and
// the two result labels. Every setting lives in the window's description.
#pragma once

#include "toolkit/controls/TForm.h"

namespace toolkit {
class TButton;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
}  // namespace toolkit

class TForm1 : public toolkit::TForm {
  public:
    TForm1() = default;

    const char* ClassName() const override { return "TForm1"; }

    // Created from the description, owned by the window.
    toolkit::TLabel* lbl1 = nullptr;
    toolkit::TLabel* lbl2 = nullptr;
    toolkit::TButton* btn1 = nullptr;
    toolkit::TLabel* lbl4 = nullptr;
    toolkit::TEdit* edt1 = nullptr;
    toolkit::TLabel* lbl5 = nullptr;
    toolkit::TEdit* edt2 = nullptr;
    toolkit::TEdit* edt3 = nullptr;
    toolkit::TComboBox* cbb1 = nullptr;
    toolkit::TImage* img1 = nullptr;

    // Runs the check: the correct answer into lbl5, then the verdict into lbl4.
    void btn1Click(QObject* Sender);
    // The number fields take only digits and Backspace.
    void edt2KeyPress(QObject* Sender, char32_t& Key);
    void edt3KeyPress(QObject* Sender, char32_t& Key);
    void edt1KeyPress(QObject* Sender, char32_t& Key);

  protected:
    std::vector<PublishedHandler> PublishedHandlers() override;
    std::vector<PublishedField> PublishedFields() override;
    // The question with the controls in it, the answer, the check, then what
    // the check writes in the order it writes it: the correct answer, the verdict.
    std::vector<toolkit::TControl*> ReadingOrder() const override;
};

// The main window, once created; empty before and if building it failed.
extern TForm1* Form1;
