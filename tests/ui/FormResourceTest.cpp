/*
 * Checks that ParseFormResource turns resource text into a tree of objects, each with its name,
 * class, properties in source order, children and 1-based line numbers. The typed readers return a
 * property's value only when it is of their kind and throw otherwise. Malformed text throws an
 * EFormResourceError whose message names the line where the parser stopped.
 */
#include "ui/FormResource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormResource, ReadsTheObjectTreeAndEveryKindOfValue) {
  // A doubled quote inside a string reads as one apostrophe, and the UTF-8 bytes read as U+00E9.
  const ui::TResourceObject root = ui::ParseFormResource(
      "object Form1: TForm1\n"
      "  Caption = 'It''s \xC3\xA9'\n"
      "  Left = -12\n"
      "  BorderIcons = [biSystemMenu, biMinimize]\n"
      "  DataDetectorTypes = []\n"
      "  object Panel1: TPanel\n"
      "    TextSettings.HorzAlign = Center\n"
      "    object Edit1: TEdit\n"
      "    end\n"
      "  end\n"
      "  object Label1: TLabel\n"
      "  end\n"
      "end\n");
  EXPECT_EQ(root.name, "Form1");
  EXPECT_EQ(root.className, "TForm1");
  // Only the four properties are counted; the nested objects go to children.
  ASSERT_EQ(root.properties.size(), 4u);
  EXPECT_EQ(ui::StringValue(root.properties[0]), u"It's \u00e9");
  EXPECT_EQ(ui::IntegerValue(root.properties[1]), -12);
  EXPECT_EQ(ui::SetValue(root.properties[2]), (std::vector<std::string>{"biSystemMenu", "biMinimize"}));
  EXPECT_TRUE(ui::SetValue(root.properties[3]).empty());
  // DataDetectorTypes is on the fifth line of the text.
  EXPECT_EQ(root.properties[3].line, 5);

  ASSERT_EQ(root.children.size(), 2u);
  const ui::TResourceObject& panel = root.children[0];
  EXPECT_EQ(panel.name, "Panel1");
  // A dotted name stays whole, as one property name.
  EXPECT_EQ(panel.properties[0].name, "TextSettings.HorzAlign");
  EXPECT_EQ(ui::IdentifierValue(panel.properties[0]), "Center");
  ASSERT_EQ(panel.children.size(), 1u);
  EXPECT_EQ(panel.children[0].className, "TEdit");
  EXPECT_EQ(panel.children[0].line, 8);
  EXPECT_EQ(root.children[1].name, "Label1");
}

TEST(FormResource, ASyntaxErrorNamesItsLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "line 1: expected 'object'"},
      {"object Form1 TForm1\nend", "line 1: expected ':'"},
      {"object Form1: TForm1\n  Left 0\nend", "line 2: expected '='"},
      {"object Form1: TForm1\n  Left =\nend", "line 3: expected a value"},
      {"object Form1: TForm1\n  Left = \n", "line 3: expected a value"},
      {"object Form1: TForm1\n  Caption = 'open\nend", "line 2: unterminated string"},
      {"object Form1: TForm1\n  Left = 2147483648\nend", "line 2: integer out of range: 2147483648"},
      {"object Form1: TForm1\n  Left = -2147483649\nend", "line 2: integer out of range"},
      {"object Form1: TForm1\n  BorderIcons = [biMinimize biMaximize]\nend", "line 2: expected ','"},
      {"object Form1: TForm1\n  Left = 1\n", "line 3: expected 'end'"},
      {"object Form1: TForm1\n  object A: TPanel\n  end\n  Left = 1\nend", "line 4: expected 'object' or 'end'"},
      {"object Form1: TForm1\nend\nend", "line 3: text after the end of the root object"},
      {"object Form1: TForm1\n  Left = #\nend", "line 2: unexpected character '#'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ui::ParseFormResource(c.text);
      ADD_FAILURE() << "no error";
    } catch (const ui::EFormResourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(FormResource, ATypedReadOfAnotherKindOfValueIsAnError) {
  // Left holds a string and IsChecked an identifier, so the integer, identifier and boolean reads
  // below are each of the wrong kind.
  const ui::TResourceObject root = ui::ParseFormResource("object F: T\n  Left = 'x'\n  IsChecked = Yes\nend");
  EXPECT_THROW(ui::IntegerValue(root.properties[0]), ui::EFormResourceError);
  EXPECT_THROW(ui::IdentifierValue(root.properties[0]), ui::EFormResourceError);
  EXPECT_THROW(ui::BooleanValue(root.properties[1]), ui::EFormResourceError);
  // The lowest 32-bit value is accepted, while -2147483649, one below it, is out of range.
  EXPECT_EQ(ui::IntegerValue(ui::ParseFormResource("object F: T\n  Left = -2147483648\nend").properties[0]),
            -2147483648);
}

}  // namespace
