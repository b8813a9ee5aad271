#pragma once
#include <string>

#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "planner/airways/airway_planner.h"
#include "planner/chart/chart_furniture.h"
#include "planner/chart_state.h"
#include "planner/planner_context.h"
#include "planner/victor_chart/victor_chart_tables.h"

namespace planner {

// The Victor planning chart: the pilot builds a Victor airway route one leg
// at a time from the connections of the current VOR, ranked by the distance
// left to the last VOR, with a zoom on the whole route. Its screens: the
// entry form, the chart and the zoom. Every way out chains to the worksheet.
class VictorChart {
 public:
  VictorChart(PlannerContext& context, AirwayPlanner& airways);

  // The form, then the chart until the pilot leaves.
  void Run();

  VictorChartTables& tables() { return tables_; }

 private:
  // The entry form.
  float PrefilledVor(float navaid);
  float VorWithIdent(const std::string& ident) const;
  float WithVictorLinks(float vor);
  void RunForm();
  void DrawForm();
  void ShowFormValues();
  void EnterChartVor(float& field);
  void ShowBothVorsNeeded();

  // The chart.
  void StartChart();
  void BuildChart();
  void FillFirstLevel();
  void SortFirstLevel();
  void FillSecondLevel();
  void SetChartBounds();
  void ShowChart();
  void DrawChartPoints();
  void DrawChartLines();
  void DrawChartPanelTitle();
  void DrawChartPanel();
  void DrawChoiceCursor();
  void EraseChoiceCursor();
  // Keys until the chart is to be rebuilt for the current VOR.
  void ChartKeys();
  bool SelectChoice();
  void ShowSecondLevel();
  void AskReturnToWorksheet();
  void PrintChartScreen();

  // The zoom.
  void RunZoom();
  void ShowZoom();
  void DrawZoomRoute();
  void DrawZoomLabelsAndPanel();
  void DrawRouteList();
  void DrawZoomCursor();
  void EraseZoomCursor();
  void DeleteRoutePoint();

  // Shared by the pictures.
  std::string Ident(float vor) const;
  int LinkCount() const;
  [[noreturn]] void LeaveWithAltQ();

  PlannerContext& context_;
  AirwayPlanner& airways_;
  pc::Machine& machine_;
  common::WorksheetState& ws_;
  ChartState& chart_;
  ChartFurniture furniture_;
  VictorChartTables tables_;
};

}  // namespace planner
