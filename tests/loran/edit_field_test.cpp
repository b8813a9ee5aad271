#include "loran/edit_field.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace {

using loran::FieldKind;
using testing_support::MakeMachine;

constexpr int kRow = 5, kColumn = 10;

// Runs the editor at row 5, column 10 with the keys; the text it returned.
std::string Edit(pc::Machine& machine, FieldKind kind, float limit, const std::string& keys) {
  machine.keyboard().SetScript(pc::KeyScript(keys));
  machine.console().Locate(kRow, kColumn);
  return loran::EditField(machine, kind, limit);
}

struct EditCase {
  FieldKind kind;
  float limit;
  std::string keys;
  std::string text;
};

class EditFieldTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditFieldTest, KeepsOnlyWhatTheKindAllows) {
  auto machine = MakeMachine();
  const EditCase& c = GetParam();
  EXPECT_EQ(Edit(*machine, c.kind, c.limit, c.keys), c.text) << c.keys;
  EXPECT_TRUE(machine->speaker().Tones().empty());  // a refused key is silent
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditFieldTest,
    ::testing::Values(EditCase{FieldKind::kWholeNumber, 40, "45{Enter}", "4"},
                      EditCase{FieldKind::kWholeNumber, 40, "007{Enter}", "00"},
                      EditCase{FieldKind::kWholeNumber, 40, "40{Enter}", "40"},
                      EditCase{FieldKind::kWholeNumber, 99999, "12345{Enter}", "1234"},
                      EditCase{FieldKind::kWholeNumber, 99999, "-3{Enter}", "-3"},
                      EditCase{FieldKind::kWholeNumber, 99999, "3-{Enter}", "3"},
                      EditCase{FieldKind::kWholeNumber, 99999, "--3{Enter}", "-3"},
                      EditCase{FieldKind::kWholeNumber, 99999, "1a.2 x{Enter}", "12"},
                      EditCase{FieldKind::kText, 30, std::string(31, 'N') + "{Enter}",
                               std::string(30, 'N')},
                      EditCase{FieldKind::kText, 30, "a,b\"c d{Enter}", "abc d"},
                      EditCase{FieldKind::kText, 30, "ab{Esc}{Esc}", loran::kEscapeEntry},
                      EditCase{FieldKind::kText, 30, "ab{Esc}c{Enter}", "c"},
                      EditCase{FieldKind::kText, 30, "{Esc}", loran::kEscapeEntry},
                      EditCase{FieldKind::kWholeNumber, 40, "{Enter}", ""},
                      EditCase{FieldKind::kText, 30, "ab{Bksp}c{Enter}", "ac"},
                      EditCase{FieldKind::kText, 30, "{Bksp}x{Enter}", "x"},
                      EditCase{FieldKind::kText, 30, "{F1}{Left}{AltQ}a{Enter}", "a"}));

std::string FieldOnScreen(pc::Machine& machine) {
  std::string row = testing_support::Row(machine, kRow);
  return row.size() < kColumn ? "" : row.substr(kColumn - 1);
}

TEST(EditFieldScreen, ShowsTheUnderscoreAndWipesItOnEnter) {
  auto machine = MakeMachine();
  machine->console().Color(14, 1);
  EXPECT_THROW(Edit(*machine, FieldKind::kText, 30, "abc"), pc::KeyScriptEnded);
  EXPECT_EQ(FieldOnScreen(*machine), "abc_");
  EXPECT_EQ(machine->video().Attr(kRow - 1, kColumn + 2), pc::TextVideo::Attribute(14, 1));
  EXPECT_THROW(Edit(*machine, FieldKind::kText, 30, "abc{Bksp}"), pc::KeyScriptEnded);
  EXPECT_EQ(FieldOnScreen(*machine), "ab_");
  EXPECT_EQ(Edit(*machine, FieldKind::kText, 30, "abc{Enter}"), "abc");
  EXPECT_EQ(FieldOnScreen(*machine), "abc");
  EXPECT_EQ(machine->video().Char(kRow - 1, kColumn + 2), ' ');
}

TEST(EditFieldScreen, EscWithTextClearsTheFieldAndStays) {
  auto machine = MakeMachine();
  EXPECT_THROW(Edit(*machine, FieldKind::kText, 30, "hello{Esc}"), pc::KeyScriptEnded);
  EXPECT_EQ(FieldOnScreen(*machine), "_");
  EXPECT_EQ(Edit(*machine, FieldKind::kText, 30, "x{Esc}{Esc}"), loran::kEscapeEntry);
  EXPECT_EQ(FieldOnScreen(*machine), "");
}

}  // namespace
