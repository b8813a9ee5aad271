#include "worksheet/run/worksheet_options.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using worksheet::FindOption;
using worksheet::OptionValueText;
using worksheet::SetOption;

class WorksheetOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { worksheet::ApplyDefaultSettings(*ws_); }
  bool Set(const std::string& name, const std::string& value) {
    const worksheet::Option* option = FindOption(name);
    EXPECT_TRUE(option) << name;
    std::string error;
    return option && SetOption(*ws_, *option, value, error);
  }
  std::string Shown(const std::string& name) { return OptionValueText(*ws_, *FindOption(name)); }
  std::unique_ptr<common::WorksheetState> ws_ = std::make_unique<common::WorksheetState>();
};

TEST_F(WorksheetOptionsTest, ValuesAsTypedGoToTheirFields) {
  struct Case {
    std::string name, value, shown;
  } cases[] = {
      {"spacing", "999", "999"},
      {"spacing", "1", "1"},
      {"adapter", "hercules", "4 Hercules 720 x 348"},
      {"Adapter", "1", "1 CGA 640 x 200"},
      {"printer", "laser", "30 laser (PCL)"},
      {"printer", "20", "20 dot-matrix"},
      {"monitor", "mono", "monochrome"},
      {"dme", "yes", "YES"},
      {"airport", "N", "NO"},
      {"spacing", "45.5", "45.5"},
      {"overlay", "no", "NO"},
      {"datapath", "e:\\nav", "E:\\nav\\"},
      {"datapath", "A:", "A:"},
      {"datapath", "", ""},
      {"userpath", "fixed", "d:\\vxpro\\vxurnd.dat"},
      {"owner", " J. Pilot ", "J. Pilot"},
      {"backcolor", "7", "7"},
      {"textcolor", "31", "31"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Set(c.name, c.value)) << c.name << "=" << c.value;
    EXPECT_EQ(Shown(c.name), c.shown) << c.name << "=" << c.value;
  }
  EXPECT_EQ(ws_->WsParam[15], 1);
  EXPECT_EQ(ws_->WsParam[40], 20);
  EXPECT_EQ(ws_->MonitorKind, 3);
  EXPECT_EQ(ws_->SelectOption[0], "YES");
  EXPECT_EQ(ws_->SelectOption[2], "NO ");  // switches keep their blank
  EXPECT_EQ(ws_->WsParam[35], 1);          // no navaid overlay
  EXPECT_EQ(ws_->WsParam[13], 1);
  EXPECT_EQ(ws_->VorSpacing, 45.5F);
}

TEST_F(WorksheetOptionsTest, BadValuesAreRefusedAndChangeNothing) {
  struct Case {
    std::string name, value;
  } cases[] = {
      {"adapter", "5"},
      {"adapter", "vga"},
      {"printer", "15"},
      {"dme", "maybe"},
      {"spacing", "0"},
      {"spacing", "1000"},
      {"spacing", "ten"},
      {"spacing", "nan"},
      {"spacing", "0.001"},
      {"spacing", "0.99"},
      {"spacing", "999.5"},
      {"spacing", "-5"},
      {"datapath", "nav"},
      {"datapath", "1:"},
      {"backcolor", "8"},
      {"bordercolor", "16"},
      {"textcolor", "2.5"},
      {"textcolor", "-1"},
      {"owner", std::string(41, 'x')},
  };
  common::WorksheetState before = *ws_;
  for (const auto& c : cases) EXPECT_FALSE(Set(c.name, c.value)) << c.name << "=" << c.value;
  EXPECT_EQ(ws_->WsParam, before.WsParam);
  EXPECT_EQ(ws_->DataPath, before.DataPath);
  EXPECT_EQ(ws_->VorSpacing, before.VorSpacing);
  EXPECT_EQ(ws_->ColorBack, before.ColorBack);
  EXPECT_EQ(FindOption("nosuch"), nullptr);
}

TEST_F(WorksheetOptionsTest, StepsGoRoundTheChoices) {
  const worksheet::Option& adapter = *FindOption("adapter");
  std::string seen;
  for (int i = 0; i < 5; ++i) {
    worksheet::StepOption(*ws_, adapter);
    seen += OptionValueText(*ws_, adapter).substr(0, 1);
  }
  EXPECT_EQ(seen, "40124");  // from EGA; the second EGA number is skipped
  worksheet::StepOption(*ws_, *FindOption("vor"));
  EXPECT_EQ(ws_->SelectOption[1], "NO ");
}

TEST_F(WorksheetOptionsTest, RepairTurnsStrayValuesIntoSettings) {
  ws_->SelectOption = {"NO", "YES", "", "yes", "YES "};
  ws_->VorSpacing = -3;
  ws_->WsParam[40] = 0;
  worksheet::RepairSettings(*ws_);
  EXPECT_EQ(ws_->WsParam[40], 10);
  EXPECT_EQ(ws_->SelectOption, (std::array<std::string, 5>{"NO ", "YES", "NO ", "NO ", "YES"}));
  EXPECT_EQ(ws_->VorSpacing, 60);
}

}  // namespace
