#pragma once
// A form resource: the text that describes a form's object tree. One object
// per block, properties before the objects nested in it:
//
//   object Form1: TForm1
//     Caption = 'Tessaloom/Calculator'
//     ClientWidth = 334
//     BorderIcons = [biSystemMenu, biMinimize]
//     object Button1: TButton
//       Position.X = 184
//       OnClick = calculator
//     end
//   end
//
// A value is an integer, a string in single quotes ('' stands for one quote;
// the text is UTF-8), an identifier (True, Center, a method name) or a set of
// identifiers in brackets. Property names may be dotted (Position.X).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/Exceptions.h"
#include "rtl/UnicodeString.h"

namespace ui {

// A form resource that cannot be read or names what does not exist.
class EFormResourceError : public rtl::Exception {
  using rtl::Exception::Exception;
};

[[noreturn]] void ResourceError(int line, std::string_view what);

struct TResourceValue {
  enum class Kind { Integer, String, Identifier, Set };
  Kind kind = Kind::Integer;
  std::int32_t integer = 0;
  rtl::UnicodeString string;
  std::string identifier;
  std::vector<std::string> set;
};

struct TResourceProperty {
  std::string name;
  TResourceValue value;
  int line = 0;
};

struct TResourceObject {
  std::string name;
  std::string className;
  int line = 0;
  std::vector<TResourceProperty> properties;
  std::vector<TResourceObject> children;
};

// The root object of the resource text; raises EFormResourceError on any
// syntax error, naming the line.
TResourceObject ParseFormResource(std::string_view text);

// Typed reads of a property's value; a value of another kind raises
// EFormResourceError.
std::int32_t IntegerValue(const TResourceProperty& property);
const rtl::UnicodeString& StringValue(const TResourceProperty& property);
bool BooleanValue(const TResourceProperty& property);
const std::string& IdentifierValue(const TResourceProperty& property);
const std::vector<std::string>& SetValue(const TResourceProperty& property);

}  // namespace ui
