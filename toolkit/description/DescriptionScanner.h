// Splits the text of a window description into tokens. Never reads past the
// text; anything it cannot read becomes an error token carrying the reason,
// so that the parser can name the object and property where it happened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/description/Description.h"

namespace toolkit {

enum class TokenKind {
    EndOfText,
    Name,     // Left, Font.Name, TTitle, clMoneyGreen, object, end
    Integer,  // 197, -16
    String,   // 'a'#1058'b', decoded to UTF-8
    Binary,   // {0A54...}, decoded to bytes
    Symbol,   // = : [ ] ( ) , +
    Error,
};

struct Token {
    TokenKind kind = TokenKind::EndOfText;
    int line = 1;
    std::string_view text;     // Name, Symbol: the characters as written
    std::int64_t integer = 0;  // Integer
    std::string string;        // String: the value; Error: the reason
    DescriptionBinary binary;  // Binary

    bool IsSymbol(char symbol) const {
        return kind == TokenKind::Symbol && text.size() == 1 && text[0] == symbol;
    }
};

class DescriptionScanner {
  public:
    explicit DescriptionScanner(std::string_view text) : text_(text) {}

    // The next token; after the end of the text or an error, the same again.
    Token Next();

  private:
    Token ScanName();
    Token ScanInteger();
    Token ScanString();
    bool ScanCharacterCode(char32_t& code);
    Token ScanBinary();
    Token MakeError(const char* reason);

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool failed_ = false;
    std::string failure_;
};

}  // namespace toolkit
