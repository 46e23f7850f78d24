/*
 * Takes the one alternative a property expects out of a stored value, without converting between
 * kinds: a number is never read from a string. Every mismatch ends in InvalidValue, whose
 * ReadFailure is not a std::exception, so handlers must name it.
 */
#include "toolkit/description/PropertyValues.h"

#include <algorithm>
#include <variant>

namespace toolkit {

void InvalidValue() { throw ReadFailure{"Invalid property value"}; }

std::int64_t AsInteger(const DescriptionValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    InvalidValue();
}

int AsInt(const DescriptionValue& value) {
    const std::int64_t number = AsInteger(value);
    // Compared in 64 bits before narrowing, so 4294967296 is refused instead of becoming 0. Both
    // limits themselves pass.
    if (number < -kIntLimit || number > kIntLimit) InvalidValue();
    return static_cast<int>(number);
}

// The reference points into `value` and must not outlive it.
const std::string& AsIdentifier(const DescriptionValue& value) {
    if (const auto* identifier = std::get_if<DescriptionIdentifier>(&value))
        return identifier->name;
    InvalidValue();
}

bool AsBool(const DescriptionValue& value) {
    const std::string& name = AsIdentifier(value);
    // Case matters here, unlike for the parser's keywords: "true" is refused.
    if (name == "True") return true;
    if (name == "False") return false;
    InvalidValue();
}

QString AsText(const DescriptionValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return QString::fromStdString(*text);
    InvalidValue();
}

QStringList AsStrings(const DescriptionValue& value) {
    const auto* strings = std::get_if<DescriptionStrings>(&value);
    if (!strings) InvalidValue();
    QStringList texts;
    for (const std::string& text : *strings) texts << QString::fromStdString(text);
    return texts;
}

const DescriptionBinary& AsBinary(const DescriptionValue& value) {
    if (const auto* data = std::get_if<DescriptionBinary>(&value)) return *data;
    InvalidValue();
}

const std::vector<std::string>& AsSet(const DescriptionValue& value) {
    if (const auto* set = std::get_if<DescriptionSet>(&value)) return set->members;
    InvalidValue();
}

// The order of `names` decides the result: the second name answers 1.
int AsEnum(const DescriptionValue& value, std::initializer_list<std::string_view> names) {
    const std::string& name = AsIdentifier(value);
    int position = 0;
    for (const std::string_view known : names) {
        if (known == name) return position;
        ++position;
    }
    InvalidValue();
}

void CheckSet(const DescriptionValue& value, std::initializer_list<std::string_view> names) {
    // An empty set passes, and so does a repeated member.
    for (const std::string& member : AsSet(value)) {
        if (std::find(names.begin(), names.end(), member) == names.end()) InvalidValue();
    }
}

void OnlyFalse(const DescriptionValue& value) {
    if (AsBool(value)) InvalidValue();
}

}  // namespace toolkit
