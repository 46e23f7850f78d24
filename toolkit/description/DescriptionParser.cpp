// The grammar of a window description:
//
//   description = object
//   object      = "object" name ":" class { property | object } "end"
//   property    = name "=" value
//   value       = integer | text | identifier | set | list | binary
//   text        = string { "+" string }
//   set         = "[" [ identifier { "," identifier } ] "]"
//   list        = "(" { text } ")"
//
// Keywords are matched without regard to letter case, as in Pascal.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "rtl/Exceptions.h"
#include "toolkit/description/Description.h"
#include "toolkit/description/DescriptionScanner.h"

namespace toolkit {

namespace {

// Deep enough for any real window; bounds the recursion on damaged text.
constexpr int kMaxNesting = 32;

constexpr const char* kObjectExpected = "'object' expected";
constexpr const char* kObjectNameExpected = "Object name expected";
constexpr const char* kColonExpected = "':' expected";
constexpr const char* kClassNameExpected = "Class name expected";
constexpr const char* kPropertyExpected = "Property name, 'object' or 'end' expected";
constexpr const char* kEqualsExpected = "'=' expected";
constexpr const char* kValueExpected = "Property value expected";
constexpr const char* kInvalidValue = "Invalid property value";
constexpr const char* kStringExpected = "String expected";
constexpr const char* kSetMemberExpected = "Set member expected";
constexpr const char* kSetSeparatorExpected = "',' or ']' expected";
constexpr const char* kNestedTooDeeply = "Objects nested too deeply";
constexpr const char* kTextAfterEnd = "Text after the end of the description";
constexpr const char* kUnexpectedEnd = "Unexpected end of description";

// Only `text` is folded, and only its ASCII letters, so `keyword` must be given in lower case:
// "END" matches "end".
bool SameKeyword(std::string_view text, std::string_view keyword) {
    if (text.size() != keyword.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != keyword[i]) return false;
    }
    return true;
}

// The kind is checked too, so a quoted 'end' is a string and cannot close an object.
bool IsKeyword(const Token& token, std::string_view keyword) {
    return token.kind == TokenKind::Name && SameKeyword(token.text, keyword);
}

// A plain identifier: a name without the dots of a sub-property.
bool IsIdentifier(const Token& token) {
    return token.kind == TokenKind::Name && token.text.find('.') == std::string_view::npos;
}

// Recursive descent with one token of lookahead. Each Parse method starts with current_ on the
// first token of its construct and leaves it on the first token after it; the first error throws,
// so no partial tree gets out.
class Parser {
  public:
    // Loads the first token, since every method expects current_ to be filled already.
    explicit Parser(std::string_view text) : scanner_(text) { Advance(); }

    DescriptionObject ParseAll() {
        DescriptionObject root = ParseObject(1);
        // Only blanks may follow the root's "end". A second object fails here, and so does a
        // character the scanner cannot read.
        if (current_.kind != TokenKind::EndOfText) {
            object_ = root.name;
            property_.clear();
            Fail(kTextAfterEnd);
        }
        return root;
    }

  private:
    void Advance() { current_ = scanner_.Next(); }

    // Names the object and property being read; a scanner error or the end
    // of the text says so instead of what was expected.
    [[noreturn]] void Fail(const char* expected) const {
        std::string reason = current_.kind == TokenKind::Error       ? current_.string
                             : current_.kind == TokenKind::EndOfText ? kUnexpectedEnd
                                                                     : expected;
        reason += " at line " + std::to_string(current_.line);
        throw rtl::EReadError(ReadErrorMessage(object_, property_, reason));
    }

    // Refuses dotted names but not keywords; a caller that must keep "end" out checks for it
    // first, as ParseValue does.
    std::string TakeIdentifier(const char* expected) {
        if (!IsIdentifier(current_)) Fail(expected);
        // Copied before Advance replaces the token.
        std::string name(current_.text);
        Advance();
        return name;
    }

    void TakeSymbol(char symbol, const char* expected) {
        if (!current_.IsSymbol(symbol)) Fail(expected);
        Advance();
    }

    DescriptionObject ParseObject(int depth) {
        if (!IsKeyword(current_, "object")) Fail(kObjectExpected);
        // The root has depth 1, so 32 levels pass and the 33rd fails. The name of the refused
        // object is not read yet, so the message names its parent.
        if (depth > kMaxNesting) Fail(kNestedTooDeeply);
        Advance();
        DescriptionObject object;
        object.name = TakeIdentifier(kObjectNameExpected);
        // Set only once the name is read; an error in the name itself is reported against the
        // enclosing object.
        object_ = object.name;
        property_.clear();
        TakeSymbol(':', kColonExpected);
        object.className = TakeIdentifier(kClassNameExpected);
        for (;;) {
            // Cleared on each round, so that an error between two properties is not blamed on the
            // one already finished.
            property_.clear();
            if (IsKeyword(current_, "end")) break;
            if (IsKeyword(current_, "object")) {
                // Properties and child objects may alternate in the text. Each kind keeps its own
                // order, but how the two were mixed is not recorded.
                object.children.push_back(ParseObject(depth + 1));
                // The child left its own name here; later errors belong to this object again.
                object_ = object.name;
                continue;
            }
            if (current_.kind != TokenKind::Name) Fail(kPropertyExpected);
            DescriptionProperty property;
            // Takes the token directly instead of through TakeIdentifier, because a property name
            // may be dotted, as Font.Name is.
            property.name = current_.text;
            property_ = property.name;
            Advance();
            TakeSymbol('=', kEqualsExpected);
            property.value = ParseValue();
            // A name that occurs twice is stored twice, in the order of the text.
            object.properties.push_back(std::move(property));
        }
        Advance();  // end
        return object;
    }

    DescriptionValue ParseValue() {
        switch (current_.kind) {
            case TokenKind::Integer: {
                const std::int64_t value = current_.integer;
                Advance();
                return value;
            }
            case TokenKind::String:
                return ParseText();
            case TokenKind::Binary: {
                // The bytes are moved out, which is fine because Advance overwrites the token at
                // once. It has to happen before that call.
                DescriptionBinary value = std::move(current_.binary);
                Advance();
                return value;
            }
            case TokenKind::Name:
                // Without this check a property with no value, "Left =" followed by "end", would
                // take "end" as its value and the object would lose its closing word.
                if (IsKeyword(current_, "object") || IsKeyword(current_, "end")) {
                    Fail(kValueExpected);
                }
                return DescriptionIdentifier{TakeIdentifier(kInvalidValue)};
            case TokenKind::Symbol:
                if (current_.IsSymbol('[')) return ParseSet();
                if (current_.IsSymbol('(')) return ParseList();
                Fail(kValueExpected);
            case TokenKind::EndOfText:
            case TokenKind::Error:
                break;
        }
        // For these two kinds Fail replaces the text passed here with the scanner's reason or the
        // unexpected end.
        Fail(kValueExpected);
    }

    // 'first part' + 'second part', for texts longer than a line.
    std::string ParseText() {
        // ParseList comes here with whatever token follows, so this check is what stops a list at
        // a number, a name or the end of the text.
        if (current_.kind != TokenKind::String) Fail(kStringExpected);
        std::string text = std::move(current_.string);
        Advance();
        while (current_.IsSymbol('+')) {
            Advance();
            if (current_.kind != TokenKind::String) Fail(kStringExpected);
            // Parts are joined with nothing between them: 'Heat ' + 'flow' gives "Heat flow".
            text += current_.string;
            Advance();
        }
        return text;
    }

    DescriptionSet ParseSet() {
        Advance();  // [
        DescriptionSet set;
        // Only an empty set may close here. After a comma the loop demands another member, so
        // [fsBold,] fails.
        if (current_.IsSymbol(']')) {
            Advance();
            return set;
        }
        for (;;) {
            set.members.push_back(TakeIdentifier(kSetMemberExpected));
            if (current_.IsSymbol(']')) break;
            TakeSymbol(',', kSetSeparatorExpected);
        }
        Advance();  // ]
        return set;
    }

    // Items stand side by side without commas: ('a' 'b') gives two items, ('a' + 'b') gives one,
    // and () an empty list.
    DescriptionStrings ParseList() {
        Advance();  // (
        DescriptionStrings list;
        while (!current_.IsSymbol(')')) list.push_back(ParseText());
        Advance();  // )
        return list;
    }

    DescriptionScanner scanner_;
    Token current_;
    std::string object_;    // innermost object whose name has been read
    std::string property_;  // property being read, empty between properties
};

}  // namespace

// The tree owns copies of all its text, so `text` needs to live only until this returns.
DescriptionObject ParseDescription(std::string_view text) { return Parser(text).ParseAll(); }

}  // namespace toolkit
