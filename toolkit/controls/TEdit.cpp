/*
 * Extends a Qt line edit so that typed characters pass through OnKeyPress before they reach the
 * text. A keystroke is first claimed from the shortcuts in event, then split into characters in
 * keyPressEvent and filtered one by one by KeyPress; text committed by an input method takes the
 * same filter. What the handler leaves unchanged is handed to Qt, and only altered input is
 * applied here. The height is refitted after loading and on font changes.
 */
#include "toolkit/controls/TEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <limits>

#include "rtl/CharacterCodes.h"
#include "toolkit/controls/Guard.h"
#include "toolkit/controls/KeyCharacters.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/description/PropertyValues.h"

namespace toolkit {

namespace {
// Eight times the system's thin border: above and below the text.
constexpr int kBorderHeight = 8;
}  // namespace

TEdit::TEdit(TForm& form) : TWinControl<QLineEdit>(form) {
    InitColor(clWindow, false);
    setFocusPolicy(Qt::StrongFocus);
    // Replaces Qt's own default limit of 32767 characters.
    SetMaxLength(0);
}

void TEdit::SetMaxLength(int length) {
    setMaxLength(length > 0 ? length : std::numeric_limits<int>::max());
}

QMenu* TEdit::CreateContextMenu() {
    // The caller owns the returned menu and has to delete it.
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // Qt writes the shortcut into the text after a tab: "&Undo\tCtrl+Z" becomes "&Undo". The
        // comparison below uses Qt's own translation, so it also matches in other languages.
        const QString entry = action->text().section(QLatin1Char('\t'), 0, 0);
        // A plain edit menu has no Redo.
        if (entry == QLineEdit::tr("&Redo")) {
            delete action;
            continue;
        }
        action->setText(entry);
        action->setShortcut(QKeySequence());
    }
    return menu;
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    Guard([&] {
        QMenu* menu = CreateContextMenu();
        // popup returns while the menu is still open, so the menu deletes itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    });
}

char32_t TEdit::KeyPress(char32_t key) {
    if (!OnKeyPress) return key;
    char32_t result = 0;  // a failing handler types nothing
    Guard([&] {
        // The handler works on a copy that reaches result only after it returns; a change made
        // before an exception is lost.
        char32_t changed = key;
        OnKeyPress(this, changed);
        result = changed;
    });
    return result;
}

bool TEdit::event(QEvent* event) {
    // A keystroke that types a character goes to the field as that character,
    // before any shortcut sees it: a consumed Ctrl+V runs nothing.
    if (event->type() == QEvent::ShortcutOverride &&
        !TypedCharacters(*static_cast<QKeyEvent*>(event)).empty()) {
        // Accepting the override makes Qt send the key on as an ordinary key press, which
        // keyPressEvent then filters.
        event->accept();
        return true;
    }
    return TWinControl<QLineEdit>::event(event);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    const std::u32string typed = TypedCharacters(*event);
    if (typed.empty()) {
        Guard([&] { QLineEdit::keyPressEvent(event); });
        return;
    }
    std::u32string kept;
    for (const char32_t key : typed) {
        if (const char32_t result = KeyPress(key)) kept += result;
    }
    // Accepted even if nothing is kept, so that a consumed key does not travel on to the parent.
    event->accept();
    // For a typed "a", a handler that leaves it gives kept "a" and Qt handles the event; one that
    // sets "b" sends "b" to the loop below; one that sets 0 leaves kept empty and nothing happens.
    if (kept == typed) {
        Guard([&] { QLineEdit::keyPressEvent(event); });
        return;
    }
    // A handler that replaced characters: the field takes what it left.
    for (const char32_t key : kept) {
        // Backspace is the one control character carried out here; others below 0x20 are dropped.
        if (key == rtl::kBackspace) {
            backspace();
        } else if (key >= 0x20) {
            insert(QString::fromUcs4(&key, 1));
        }
    }
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Characters composed by an input method are typed characters too.
    const QString commit = event->commitString();
    if (!commit.isEmpty() && OnKeyPress) {
        QString kept;
        // Going through UCS-4 offers a character outside the basic plane once, not as two
        // surrogates.
        for (const char32_t key : commit.toUcs4()) {
            if (const char32_t result = KeyPress(key); result >= 0x20) {
                kept += QString::fromUcs4(&result, 1);
            }
        }
        // Sent even when kept is empty, because the event also carries the composition text and
        // the range to replace.
        QInputMethodEvent filtered(event->preeditString(), event->attributes());
        filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
        Guard([&] { QLineEdit::inputMethodEvent(&filtered); });
        return;
    }
    Guard([&] { QLineEdit::inputMethodEvent(event); });
}

void TEdit::focusInEvent(QFocusEvent* event) {
    Guard([&] {
        // Read before Qt's handler runs, since selecting everything on Tab moves the caret to the
        // end.
        const int caret = cursorPosition();
        QLineEdit::focusInEvent(event);
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return;
        // Qt selects on Tab by itself; the arrow keys of a button move the
        // focus as Tab does. A click keeps the caret where it went.
        if (autoSelect_) {
            selectAll();
        } else {
            deselect();
            setCursorPosition(caret);
        }
    });
}

void TEdit::Loaded() { FitHeightToFont(kBorderHeight); }

void TEdit::FontChanged() {
    TWinControl<QLineEdit>::FontChanged();
    FitHeightToFont(kBorderHeight);
}

void TEdit::ColorChanged() { ColorTextBackground(); }

const PublishedClass& TEdit::Published() {
    static const PublishedClass published(
        "TEdit", &TWinControlBase::Published(),
        {
            Property<TEdit>("Text",
                            [](TEdit& e, const DescriptionValue& v) { e.SetText(AsText(v)); }),
            Property<TEdit>("OnKeyPress",
                            [](TEdit& e, const DescriptionValue& v) {
                                e.OnKeyPress =
                                    e.Form().FindHandler<TKeyPressEvent>(AsIdentifier(v));
                            }),
            Property<TEdit>("MaxLength",
                            [](TEdit& e, const DescriptionValue& v) {
                                const int length = AsInt(v);
                                // Zero passes and means no limit; SetMaxLength would treat a
                                // negative number the same way, so it is refused here.
                                if (length < 0) InvalidValue();
                                e.SetMaxLength(length);
                            }),
            Property<TEdit>("ReadOnly",
                            [](TEdit& e, const DescriptionValue& v) { e.setReadOnly(AsBool(v)); }),
            Property<TEdit>(
                "AutoSelect",
                [](TEdit& e, const DescriptionValue& v) { e.SetAutoSelect(AsBool(v)); }),
            Property<TEdit>("BorderStyle",
                            [](TEdit& e, const DescriptionValue& v) {
                                // AsEnum gives the position in the list: bsNone is 0 and bsSingle
                                // is 1, which turns the frame on.
                                e.setFrame(AsEnum(v, {"bsNone", "bsSingle"}) == 1);
                            }),
            // The selection is hidden without the focus, and the height
            // follows the font, whatever these say.
            Property<TEdit>("HideSelection", [](TEdit&, const DescriptionValue& v) { AsBool(v); }),
            Property<TEdit>("AutoSize", [](TEdit&, const DescriptionValue& v) { AsBool(v); }),
            Property<TEdit>("CharCase",
                            [](TEdit&, const DescriptionValue& v) {
                                // All three names are recognised, but only ecNormal, position 0,
                                // is accepted, as the field does not convert case.
                                if (AsEnum(v, {"ecNormal", "ecUpperCase", "ecLowerCase"}) != 0)
                                    InvalidValue();
                            }),
        },
        CreateControl<TEdit>);
    return published;
}

}  // namespace toolkit
