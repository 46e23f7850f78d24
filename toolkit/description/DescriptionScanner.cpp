/*
 * Turns the description text into one token per call of Next, which skips blanks and picks a scan
 * method by the first character. The scan methods share the position and line count and leave the
 * position just behind what they read. The first error is kept and ends the scanning for good.
 * Name and symbol tokens are views into the source text, so that text must outlive them; strings
 * and binary blocks are decoded into storage of their own.
 */
#include "toolkit/description/DescriptionScanner.h"

#include <limits>

#include "toolkit/description/Utf8.h"

namespace toolkit {

namespace {

// Reasons the scanner gives; the parser puts them into "Error reading ...".
constexpr const char* kInvalidCharacter = "Invalid character";
constexpr const char* kInvalidNumber = "Invalid number";
constexpr const char* kNumberOutOfRange = "Number out of range";
constexpr const char* kUnterminatedString = "Unterminated string";
constexpr const char* kControlInString = "Control character in string";
constexpr const char* kInvalidUtf8 = "Invalid UTF-8 in string";
constexpr const char* kInvalidCharacterCode = "Invalid character code";
constexpr const char* kUnterminatedBinary = "Unterminated binary value";
constexpr const char* kInvalidBinary = "Invalid binary value";
constexpr const char* kOddBinary = "Odd number of hex digits in binary value";

constexpr std::string_view kSymbols = "=:[](),+";

// Peek answers '\0' past the end of the text. None of these tests accepts it, so loops built on
// them stop there by themselves.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNamePart(char c) { return IsNameStart(c) || IsDigit(c); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

Token DescriptionScanner::Next() {
    // The position no longer moves after an error, so no later text can be taken for valid tokens.
    if (failed_) {
        Token again;
        again.kind = TokenKind::Error;
        again.line = line_;
        again.string = failure_;
        return again;
    }
    while (!AtEnd() && IsSpace(Peek())) {
        // Only '\n' counts, so a "\r\n" pair is one line.
        if (Peek() == '\n') ++line_;
        ++pos_;
    }
    if (AtEnd()) {
        Token end;
        end.line = line_;
        return end;
    }
    const char c = Peek();
    if (IsNameStart(c)) return ScanName();
    // A sign belongs to a number only with a digit right behind it. Otherwise '+' falls through to
    // the symbols, where it joins strings, and '-' becomes an invalid character.
    if (IsDigit(c) || ((c == '-' || c == '+') && IsDigit(Peek(1)))) return ScanInteger();
    if (c == '\'' || c == '#') return ScanString();
    if (c == '{') return ScanBinary();
    if (kSymbols.find(c) != std::string_view::npos) {
        Token symbol;
        symbol.kind = TokenKind::Symbol;
        symbol.line = line_;
        symbol.text = text_.substr(pos_++, 1);
        return symbol;
    }
    return MakeError(kInvalidCharacter);
}

// A name, dotted for the sub-properties: Font.Name, Picture.Data.
Token DescriptionScanner::ScanName() {
    const std::size_t start = pos_;
    for (;;) {
        while (IsNamePart(Peek())) ++pos_;
        if (Peek() != '.') break;
        // A dot must lead to another name part, so "Font." and "Font.1" are errors.
        if (!IsNameStart(Peek(1))) return MakeError(kInvalidCharacter);
        ++pos_;
    }
    Token name;
    name.kind = TokenKind::Name;
    name.line = line_;
    name.text = text_.substr(start, pos_ - start);
    return name;
}

Token DescriptionScanner::ScanInteger() {
    const bool negative = Peek() == '-';
    if (Peek() == '-' || Peek() == '+') ++pos_;
    // The magnitude may reach one more than the largest positive value.
    constexpr auto kLimit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // Negative numbers get one more: the smallest 64-bit value is -9223372036854775808, the
    // largest 9223372036854775807.
    const std::uint64_t limit = negative ? kLimit + 1 : kLimit;
    std::uint64_t magnitude = 0;
    bool overflow = false;
    while (IsDigit(Peek())) {
        const auto digit = static_cast<std::uint64_t>(Peek() - '0');
        // Tests magnitude * 10 + digit against the limit without computing it, as the product
        // could wrap. With magnitude 922337203685477580 and the positive limit, a 7 still fits,
        // while for an 8 the right side is 922337203685477579 and the number overflows. The
        // remaining digits are still consumed.
        if (magnitude > (limit - digit) / 10) overflow = true;
        if (!overflow) magnitude = magnitude * 10 + digit;
        ++pos_;
    }
    // Refuses "12ab" and "1.5" as a whole instead of splitting them into two tokens.
    if (IsNamePart(Peek()) || Peek() == '.') return MakeError(kInvalidNumber);
    if (overflow) return MakeError(kNumberOutOfRange);
    Token number;
    number.kind = TokenKind::Integer;
    number.line = line_;
    // Negated while unsigned, because the magnitude of the smallest value does not fit the signed
    // type.
    number.integer =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return number;
}

// Quoted parts ('' is a quote) and character codes (#1058, #$422) written
// next to each other make one string; raw text inside quotes is UTF-8.
Token DescriptionScanner::ScanString() {
    Token result;
    result.kind = TokenKind::String;
    result.line = line_;
    // Parts must touch: 'a'#1058'b' is one string, but a blank ends the token, which is how list
    // items are told apart.
    while (Peek() == '\'' || Peek() == '#') {
        if (Peek() == '#') {
            char32_t code;
            if (!ScanCharacterCode(code)) return MakeError(kInvalidCharacterCode);
            // A character beyond the 16-bit range may come as its UTF-16 pair.
            if (code >= 0xD800 && code <= 0xDBFF && Peek() == '#') {
                char32_t low;
                if (!ScanCharacterCode(low)) return MakeError(kInvalidCharacterCode);
                if (low < 0xDC00 || low > 0xDFFF) return MakeError(kInvalidCharacterCode);
                // Each half carries ten bits: #$D83D#$DE00 gives 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            // A surrogate half that found no partner arrives here unchanged and is refused.
            if (!IsScalarValue(code)) return MakeError(kInvalidCharacterCode);
            AppendUtf8(result.string, code);
            continue;
        }
        ++pos_;  // the opening quote
        for (;;) {
            // Asked before Peek, whose '\0' at the end would otherwise be reported as a control
            // character.
            if (AtEnd()) return MakeError(kUnterminatedString);
            const char c = Peek();
            if (c == '\'') {
                // A doubled quote stays in the text, so 'it''s' reads as it's; a single one closes
                // the part.
                if (Peek(1) != '\'') break;
                result.string += '\'';
                pos_ += 2;
                continue;
            }
            const auto byte = static_cast<unsigned char>(c);
            // A quoted part cannot cross a line, so line_ needs no counting here.
            if (c == '\n' || c == '\r') return MakeError(kUnterminatedString);
            if (byte < 0x20 || byte == 0x7F) return MakeError(kControlInString);
            // Checks the whole sequence at this position and copies it unchanged; zero means
            // malformed.
            const std::size_t length = Utf8SequenceLength(text_.substr(pos_));
            if (length == 0) return MakeError(kInvalidUtf8);
            result.string.append(text_.substr(pos_, length));
            pos_ += length;
        }
        ++pos_;  // the closing quote
    }
    return result;
}

// #1058 or #$422; false when there are no digits or the code is too large.
bool DescriptionScanner::ScanCharacterCode(char32_t& code) {
    ++pos_;  // #
    const bool hex = Peek() == '$';
    if (hex) ++pos_;
    code = 0;
    std::size_t digits = 0;
    for (;; ++pos_, ++digits) {
        const int value = hex ? HexDigit(Peek()) : (IsDigit(Peek()) ? Peek() - '0' : -1);
        if (value < 0) break;
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(value);
        // Checked after every digit, so code cannot wrap: at most 0x10FFFF enters the next
        // multiplication.
        if (code > 0x10FFFF) return false;
    }
    return digits > 0;
}

// {hex digits}, whitespace and line breaks allowed anywhere between them.
Token DescriptionScanner::ScanBinary() {
    Token result;
    result.kind = TokenKind::Binary;
    result.line = line_;
    ++pos_;
    // The first digit of a pair waits here; -1 means none is waiting. For {0A54} the bytes are 10
    // and 84, and {} gives an empty block.
    int high = -1;
    for (;;) {
        if (AtEnd()) return MakeError(kUnterminatedBinary);
        const char c = Peek();
        if (c == '}') break;
        if (IsSpace(c)) {
            // Counted here as well, or the tokens after a long block would report lines too small.
            if (c == '\n') ++line_;
            ++pos_;
            continue;
        }
        const int value = HexDigit(c);
        if (value < 0) return MakeError(kInvalidBinary);
        if (high < 0) {
            high = value;
        } else {
            result.binary.push_back(static_cast<std::uint8_t>(high << 4 | value));
            high = -1;
        }
        ++pos_;
    }
    if (high >= 0) return MakeError(kOddBinary);
    ++pos_;
    return result;
}

Token DescriptionScanner::MakeError(const char* reason) {
    failed_ = true;
    failure_ = reason;
    Token error;
    error.kind = TokenKind::Error;
    error.line = line_;
    error.string = reason;
    return error;
}

}  // namespace toolkit
