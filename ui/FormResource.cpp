/*
 * Reads a form resource text into a tree of TResourceObject. Lexer cuts the text into tokens
 * tagged with their line, and Parser keeps one token of lookahead to build each object from its
 * name, class, properties and child objects. The accessors at the end check the kind of a
 * property's value. Each error goes through ResourceError, which throws EFormResourceError naming
 * the line, so parsing stops at the first error.
 */
#include "ui/FormResource.h"

#include <cctype>
#include <limits>

namespace ui {

namespace {

struct Token {
  enum class Kind { End, Name, Integer, String, Symbol };
  // End is both the default kind and what the lexer returns once the text is used up.
  Kind kind = Kind::End;
  std::string text;  // a name, the digits of an integer, a string's UTF-8, a symbol
  int line = 1;
};

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
// After the first character a name may contain dots, so Position.X is one name token.
bool IsNamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  // Returns one token per call; at the end of the text it keeps returning End, since pos_ stays at
  // the text's size.
  Token Next() {
    SkipSpace();
    Token token;
    token.line = line_;
    if (pos_ == text_.size()) return token;
    const char c = text_[pos_];
    if (IsNameStart(c)) {
      token.kind = Token::Kind::Name;
      token.text = Take(IsNamePart);
    } else if (IsDigit(c) || (c == '-' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1]))) {
      token.kind = Token::Kind::Integer;
      token.text = text_[pos_++];
      token.text += Take(IsDigit);
    } else if (c == '\'') {
      token.kind = Token::Kind::String;
      token.text = QuotedString();
    } else if (c == ':' || c == '=' || c == '[' || c == ']' || c == ',') {
      token.kind = Token::Kind::Symbol;
      token.text = text_[pos_++];
    } else {
      // ResourceError throws, so no token is returned for an unexpected character.
      ResourceError(line_, std::string("unexpected character '") + c + "'");
    }
    return token;
  }

 private:
  void SkipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
      // Only '\n' advances the line count, so a CR LF pair counts as one line.
      if (text_[pos_] == '\n') ++line_;
      ++pos_;
    }
  }

  template <class Predicate>
  std::string Take(Predicate accepts) {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && accepts(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  // A string in single quotes, '' standing for one quote; it ends on its line.
  std::string QuotedString() {
    std::string out;
    // Skips the opening quote; the text 'it''s' gives it's.
    ++pos_;
    for (;;) {
      if (pos_ == text_.size() || text_[pos_] == '\n') ResourceError(line_, "unterminated string");
      if (text_[pos_] == '\'') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
          out += '\'';
          pos_ += 2;
          continue;
        }
        ++pos_;
        return out;
      }
      // Bytes are copied unchanged and are read later as UTF-8 by FromUtf8.
      out += text_[pos_++];
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

class Parser {
 public:
  // Reads the first token at once, so token_ always holds the next token not yet consumed.
  explicit Parser(std::string_view text) : lexer_(text) { Advance(); }

  TResourceObject Root() {
    TResourceObject root = Object();
    // The text holds exactly one root object; anything after its end is an error.
    if (token_.kind != Token::Kind::End) ResourceError(token_.line, "text after the end of the root object");
    return root;
  }

 private:
  void Advance() { token_ = lexer_.Next(); }

  bool IsName(std::string_view text) const { return token_.kind == Token::Kind::Name && token_.text == text; }
  bool IsSymbol(std::string_view text) const { return token_.kind == Token::Kind::Symbol && token_.text == text; }

  std::string ExpectName(std::string_view what) {
    if (token_.kind != Token::Kind::Name) ResourceError(token_.line, std::string("expected ") + std::string(what));
    std::string name = token_.text;
    Advance();
    return name;
  }

  void ExpectSymbol(std::string_view symbol) {
    if (!IsSymbol(symbol)) ResourceError(token_.line, "expected '" + std::string(symbol) + "'");
    Advance();
  }

  // object <name>: <class> <property>* <object>* end
  TResourceObject Object() {
    TResourceObject object;
    object.line = token_.line;
    if (!IsName("object")) ResourceError(token_.line, "expected 'object'");
    Advance();
    object.name = ExpectName("an object name");
    ExpectSymbol(":");
    object.className = ExpectName("a class name");
    while (!IsName("end")) {
      if (IsName("object")) {
        object.children.push_back(Object());
      } else if (!object.children.empty()) {
        ResourceError(token_.line, "expected 'object' or 'end'");
      } else {
        object.properties.push_back(Property());
      }
    }
    Advance();
    return object;
  }

  TResourceProperty Property() {
    TResourceProperty property;
    property.line = token_.line;
    // At the end of the text, the error names the missing end rather than a missing property name.
    if (token_.kind == Token::Kind::End) ResourceError(token_.line, "expected 'end'");
    property.name = ExpectName("a property name");
    ExpectSymbol("=");
    property.value = Value();
    return property;
  }

  TResourceValue Value() {
    TResourceValue value;
    switch (token_.kind) {
      case Token::Kind::Integer:
        value.kind = TResourceValue::Kind::Integer;
        value.integer = Integer(token_);
        break;
      case Token::Kind::String:
        value.kind = TResourceValue::Kind::String;
        value.string = rtl::FromUtf8(token_.text);
        break;
      case Token::Kind::Name:
        // The keywords object and end are names to the lexer, so they are refused here as values.
        if (IsName("object") || IsName("end")) ResourceError(token_.line, "expected a value");
        value.kind = TResourceValue::Kind::Identifier;
        value.identifier = token_.text;
        break;
      default:
        // Set advances past the closing ']' itself, so this case returns before the shared
        // Advance.
        if (!IsSymbol("[")) ResourceError(token_.line, "expected a value");
        value.kind = TResourceValue::Kind::Set;
        value.set = Set();
        return value;
    }
    Advance();
    return value;
  }

  // [ ] or [ name (, name)* ]
  std::vector<std::string> Set() {
    std::vector<std::string> names;
    Advance();
    if (IsSymbol("]")) {
      Advance();
      return names;
    }
    for (;;) {
      names.push_back(ExpectName("a set element"));
      if (IsSymbol("]")) break;
      ExpectSymbol(",");
    }
    Advance();
    return names;
  }

  // Accumulates the digits in 64 bits and stops once the magnitude passes 2147483648, so a long
  // run of digits cannot overflow.
  static std::int32_t Integer(const Token& token) {
    std::int64_t value = 0;
    const bool negative = token.text[0] == '-';
    for (std::size_t i = negative ? 1 : 0; i < token.text.size(); ++i) {
      value = value * 10 + (token.text[i] - '0');
      // The bound is max + 1 so that -2147483648 reaches exactly 2147483648, is negated and fits;
      // 2147483648 without the sign reaches the same value and fails the range check.
      if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) break;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
      ResourceError(token.line, "integer out of range: " + token.text);
    }
    return static_cast<std::int32_t>(value);
  }

  Lexer lexer_;
  Token token_;
};

const TResourceValue& ValueOfKind(const TResourceProperty& property, TResourceValue::Kind kind,
                                  std::string_view expected) {
  if (property.value.kind != kind) ResourceError(property.line, property.name + " expects " + std::string(expected));
  return property.value;
}

}  // namespace

void ResourceError(int line, std::string_view what) {
  // The message is built in UTF-8 and converted once for the exception.
  throw EFormResourceError(rtl::FromUtf8("Form resource, line " + std::to_string(line) + ": " + std::string(what)));
}

TResourceObject ParseFormResource(std::string_view text) { return Parser(text).Root(); }

std::int32_t IntegerValue(const TResourceProperty& property) {
  return ValueOfKind(property, TResourceValue::Kind::Integer, "an integer").integer;
}

const rtl::UnicodeString& StringValue(const TResourceProperty& property) {
  return ValueOfKind(property, TResourceValue::Kind::String, "a string").string;
}

bool BooleanValue(const TResourceProperty& property) {
  // A value that is not an identifier is already refused inside IdentifierValue; among identifiers
  // only True and False, in exactly that case, are accepted.
  const std::string& name = IdentifierValue(property);
  if (name == "True") return true;
  if (name == "False") return false;
  // ResourceError always throws, so control never runs past this call.
  ResourceError(property.line, property.name + " expects True or False");
}

const std::string& IdentifierValue(const TResourceProperty& property) {
  return ValueOfKind(property, TResourceValue::Kind::Identifier, "an identifier").identifier;
}

const std::vector<std::string>& SetValue(const TResourceProperty& property) {
  return ValueOfKind(property, TResourceValue::Kind::Set, "a set").set;
}

}  // namespace ui
