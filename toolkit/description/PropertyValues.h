// Stored values as the properties take them. Each conversion throws
// ReadFailure "Invalid property value" when the value is of another kind or
// out of range; the reader adds the object and the property.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/description/Description.h"

namespace toolkit {

// A property or an object that cannot be set up, for the reason given.
struct ReadFailure {
    std::string reason;
};

[[noreturn]] void InvalidValue();

std::int64_t AsInteger(const DescriptionValue& value);
// An integer within kIntLimit of zero: places, sizes, counts.
inline constexpr int kIntLimit = 1000000;
int AsInt(const DescriptionValue& value);
const std::string& AsIdentifier(const DescriptionValue& value);
bool AsBool(const DescriptionValue& value);
QString AsText(const DescriptionValue& value);
QStringList AsStrings(const DescriptionValue& value);
const DescriptionBinary& AsBinary(const DescriptionValue& value);
const std::vector<std::string>& AsSet(const DescriptionValue& value);
// An identifier out of a fixed list, answered by its position.
int AsEnum(const DescriptionValue& value, std::initializer_list<std::string_view> names);
// A set whose members all come from `names`.
void CheckSet(const DescriptionValue& value, std::initializer_list<std::string_view> names);
// A switch that only its default, False, may set: other settings are not supported.
void OnlyFalse(const DescriptionValue& value);

}  // namespace toolkit
