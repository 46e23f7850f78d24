// The application object: one per process. Owns Qt's application, the main
// window and the program's translations; gives the title that captions the
// error display; runs the event loop.
#pragma once

#include <memory>
#include <string>

#include "toolkit/controls/TForm.h"

class QApplication;
class QTranslator;

namespace toolkit {

class ApplicationWindow;
class SystemEvents;

class TApplication {
  public:
    // Sets the title from the program file's name and the icon MAINICON.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    static TApplication* Instance() { return instance_; }

    const std::string& Title() const { return title_; }

    // No initialisation hook is installed in this program: nothing to do.
    void Initialize() {}

    // Creates the form, stores it in `reference` at once and builds it from
    // its description; the first form becomes the main window. If building
    // fails, the form is destroyed, `reference` is reset and the failure goes on.
    template <class Form>
    void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        if (!mainForm_) AdoptMainForm(*form);
        try {
            form->Load();
        } catch (...) {
            reference = nullptr;
            throw;
        }
        if (!mainForm_) mainForm_ = std::move(form);
    }

    TForm* MainForm() const { return mainForm_.get(); }
    // The application's own window; none until the constructor has made it.
    const ApplicationWindow* Window() const { return window_.get(); }

    // Runs the event loop until the main window closes or the session ends.
    int Run();

  private:
    // For as long as it lives, also when the constructor fails half-way:
    // makes the object the application's instance and its error display the
    // handler of guarded failures.
    class Registration {
      public:
        explicit Registration(TApplication* application);
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
    };

    // Before the main window is first shown.
    void AdoptMainForm(TForm& form);

    static TApplication* instance_;

    std::unique_ptr<QApplication> qt_;
    // Declared after Qt's application, so that it ends before it.
    Registration registration_{this};
    std::unique_ptr<QTranslator> translator_;
    SystemEvents* systemEvents_ = nullptr;
    std::string title_;
    std::unique_ptr<ApplicationWindow> window_;
    std::unique_ptr<TForm> mainForm_;
};

}  // namespace toolkit
