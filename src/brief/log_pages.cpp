#include "brief/log_pages.h"

#include <algorithm>
#include <numeric>

#include "brief/page_layout.h"
#include "brief/pdf_text.h"

namespace brief {

namespace {

constexpr double kLargestSize = 10;
constexpr double kSmallestSize = 8;  // readable at arm's length
constexpr double kSizeStep = 0.25;
constexpr double kTitleSize = 11;
constexpr double kLineSpacing = 1.3;
constexpr double kRowGap = 2;
constexpr double kShade = 0.92;
// Between columns, of the font size: at least, and at most.
constexpr double kGapShare = 0.3;
constexpr double kWidestGapShare = 1.2;

// Where each column stands on its line, for one font size.
struct Layout {
  double size = kSmallestSize;
  std::vector<double> left, width;  // by column
  double line_height = 0;
};

// The columns on each line, in order.
std::vector<std::vector<size_t>> ColumnsByLine(const LogTable& table) {
  std::vector<std::vector<size_t>> lines(static_cast<size_t>(std::max(1, table.lines_per_row)));
  for (size_t i = 0; i < table.columns.size(); ++i)
    lines[static_cast<size_t>(std::clamp(table.columns[i].line, 0, table.lines_per_row - 1))]
        .push_back(i);
  return lines;
}

// The width each column needs at this size: its widest cell or heading.
std::vector<double> NeededWidths(cairo_t* cr, const LogTable& table, double size) {
  std::vector<double> widths(table.columns.size(), 0);
  UseFont(cr, Weight::kBold, size);
  for (size_t i = 0; i < table.columns.size(); ++i)
    widths[i] = TextWidth(cr, table.columns[i].heading);
  UseFont(cr, Weight::kRegular, size);
  for (const LogRow& row : table.rows)
    for (size_t i = 0; i < table.columns.size() && i < row.cells.size(); ++i)
      widths[i] = std::max(widths[i], TextWidth(cr, row.cells[i]));
  return widths;
}

// The text columns of a line give up over points, the widest first: one cap
// for all, so that the long names are cut and the short texts (a
// frequency, a wind) stay whole.
void CapTextColumns(const LogTable& table, const std::vector<size_t>& line, double over,
                    std::vector<double>& widths) {
  auto given_up = [&](double cap) {
    double sum = 0;
    for (size_t c : line)
      if (!table.columns[c].right_aligned) sum += std::max(0.0, widths[c] - cap);
    return sum;
  };
  double low = 0, high = 0;
  for (size_t c : line) high = std::max(high, widths[c]);
  for (int i = 0; i < 40; ++i) {
    double cap = (low + high) / 2;
    if (given_up(cap) >= over)
      low = cap;
    else
      high = cap;
  }
  for (size_t c : line)
    if (!table.columns[c].right_aligned) widths[c] = std::min(widths[c], low);
}

// The largest size at which every line fits the width; at the smallest,
// the text columns (names) give up what is missing and their cells are cut.
Layout LayOut(cairo_t* cr, const LogTable& table, double width) {
  std::vector<std::vector<size_t>> lines = ColumnsByLine(table);
  Layout layout;
  for (double size = kLargestSize; size >= kSmallestSize; size -= kSizeStep) {
    layout.size = size;
    layout.width = NeededWidths(cr, table, size);
    double gap = size * kGapShare;
    bool fits = true;
    for (const std::vector<size_t>& line : lines) {
      double sum = 0;
      for (size_t c : line) sum += layout.width[c] + gap;
      double over = sum - gap - width;
      if (over <= 0) continue;
      if (size - kSizeStep >= kSmallestSize) {
        fits = false;
        break;
      }
      CapTextColumns(table, line, over, layout.width);
    }
    if (!fits) continue;
    layout.left.assign(table.columns.size(), 0);
    for (const std::vector<size_t>& line : lines) {
      // The room to spare spread between the columns, up to a wide gap.
      double used = 0;
      for (size_t c : line) used += layout.width[c];
      double spread = line.size() > 1 ? (width - used) / static_cast<double>(line.size() - 1) : 0;
      double line_gap = std::clamp(spread, gap, size * kWidestGapShare);
      double x = 0;
      for (size_t c : line) {
        layout.left[c] = x;
        x += layout.width[c] + line_gap;
      }
    }
    layout.line_height = size * kLineSpacing;
    return layout;
  }
  return layout;
}

class LogPager {
 public:
  LogPager(cairo_t* cr, const Briefing& b, PageDimensions page)
      : cr_(cr), b_(b), inner_(PageContent(page)) {
    layout_ = LayOut(cr, b.log, inner_.Width());
    lines_ = ColumnsByLine(b.log);
  }

  double RowHeight() const { return lines_.size() * layout_.line_height + kRowGap; }

  // Pages the rows and the end need.
  int Pages() {
    int pages = 1;
    double y = BodyTop();
    for (size_t r = 0; r < b_.log.rows.size(); ++r) {
      if (y + RowHeight() > inner_.y1) ++pages, y = BodyTop();
      y += RowHeight();
    }
    if (y + EndHeight() > inner_.y1) ++pages;
    return pages;
  }

  void Draw(int first_number, int total) {
    int number = first_number;
    double y = StartPage(number, total);
    for (size_t r = 0; r < b_.log.rows.size(); ++r) {
      if (y + RowHeight() > inner_.y1) {
        cairo_show_page(cr_);
        y = StartPage(++number, total);
      }
      DrawRow(b_.log.rows[r], y, r % 2 == 1);
      y += RowHeight();
    }
    if (y + EndHeight() > inner_.y1) {
      // The totals alone on a page: no column heads over an empty table.
      cairo_show_page(cr_);
      y = StartPage(++number, total, false);
    }
    DrawEnd(y);
    cairo_show_page(cr_);
  }

 private:
  double HeaderHeight() const {
    return kTitleSize + 4 + SettingsLines().size() * layout_.line_height + 4;
  }
  double BodyTop() const { return inner_.y0 + HeaderHeight() + RowHeight() + 2; }

  std::vector<std::string> SettingsLines() const {
    UseFont(cr_, Weight::kRegular, layout_.size);
    return WrappedText(cr_, b_.settings, inner_.Width());
  }

  std::vector<std::string> EndLines() const {
    UseFont(cr_, Weight::kRegular, layout_.size);
    std::vector<std::string> out;
    for (const std::string& t : b_.totals)
      for (const std::string& l : WrappedText(cr_, t, inner_.Width())) out.push_back(l);
    for (const std::string& l : WrappedText(cr_, b_.winds, inner_.Width())) out.push_back(l);
    for (const std::string& l : WrappedText(cr_, "Route: " + b_.route_string, inner_.Width()))
      out.push_back(l);
    return out;
  }
  double EndHeight() const { return layout_.line_height * (EndLines().size() + 1); }

  double StartPage(int number, int total, bool with_heads = true) {
    double y = inner_.y0 + kTitleSize;
    SetGrey(cr_, 0);
    UseFont(cr_, Weight::kBold, kTitleSize);
    DrawText(cr_, inner_.x0, y, "Navigation log  " + b_.departure + " to " + b_.destination);
    UseFont(cr_, Weight::kRegular, layout_.size);
    DrawTextRight(cr_, inner_.x1, y,
                  "page " + std::to_string(number) + " of " + std::to_string(total));
    y += 4;
    for (const std::string& line : SettingsLines()) {
      y += layout_.line_height;
      DrawText(cr_, inner_.x0, y, line);
    }
    y += 4;
    if (!with_heads) return y;
    // The column heads, on a grey band, a rule under them.
    cairo_rectangle(cr_, inner_.x0, y, inner_.Width(), RowHeight());
    SetGrey(cr_, 0.82);
    cairo_fill(cr_);
    SetGrey(cr_, 0);
    UseFont(cr_, Weight::kBold, layout_.size);
    for (size_t c = 0; c < b_.log.columns.size(); ++c) DrawCell(c, b_.log.columns[c].heading, y);
    y += RowHeight();
    cairo_set_line_width(cr_, 0.6);
    cairo_move_to(cr_, inner_.x0, y);
    cairo_line_to(cr_, inner_.x1, y);
    cairo_stroke(cr_);
    return y + 2;
  }

  // A cell on its column's line of the row that starts at top.
  void DrawCell(size_t c, const std::string& text, double top) {
    const LogColumn& column = b_.log.columns[c];
    double baseline = top + (column.line + 1) * layout_.line_height - layout_.size * 0.3;
    double x = inner_.x0 + layout_.left[c];
    std::string shown = FittedText(cr_, text, layout_.width[c]);
    if (column.right_aligned)
      DrawTextRight(cr_, x + layout_.width[c], baseline, shown);
    else
      DrawText(cr_, x, baseline, shown);
  }

  void DrawRow(const LogRow& row, double top, bool shaded) {
    if (shaded) {
      cairo_rectangle(cr_, inner_.x0, top, inner_.Width(), RowHeight() - kRowGap / 2);
      SetGrey(cr_, kShade);
      cairo_fill(cr_);
    }
    SetGrey(cr_, 0);
    UseFont(cr_, Weight::kRegular, layout_.size);
    std::vector<bool> noted(lines_.size(), false);
    for (size_t c = 0; c < b_.log.columns.size(); ++c) {
      const LogColumn& column = b_.log.columns[c];
      size_t line = static_cast<size_t>(std::clamp(column.line, 0, b_.log.lines_per_row - 1));
      if (noted[line]) continue;
      if (column.yields_to_note && !row.note.empty()) {
        noted[line] = true;
        double baseline = top + (line + 1) * layout_.line_height - layout_.size * 0.3;
        cairo_set_source_rgb(cr_, 0.75, 0, 0);
        DrawText(cr_, inner_.x0 + layout_.left[c], baseline,
                 FittedText(cr_, row.note, inner_.Width() - layout_.left[c]));
        SetGrey(cr_, 0);
        continue;
      }
      DrawCell(c, c < row.cells.size() ? row.cells[c] : "", top);
    }
  }

  void DrawEnd(double y) {
    SetGrey(cr_, 0);
    cairo_set_line_width(cr_, 0.6);
    cairo_move_to(cr_, inner_.x0, y);
    cairo_line_to(cr_, inner_.x1, y);
    cairo_stroke(cr_);
    std::vector<std::string> lines = EndLines();
    UseFont(cr_, Weight::kRegular, layout_.size);
    y += layout_.line_height / 2;
    for (const std::string& line : lines) {
      y += layout_.line_height;
      DrawText(cr_, inner_.x0, y, line);
    }
  }

  cairo_t* cr_;
  const Briefing& b_;
  Box inner_;
  Layout layout_;
  std::vector<std::vector<size_t>> lines_;
};

}  // namespace

void DrawLogPages(cairo_t* cr, const Briefing& briefing, PageDimensions page, int& total_pages) {
  LogPager pager(cr, briefing, page);
  int pages = pager.Pages();
  total_pages = 1 + pages;
  pager.Draw(2, total_pages);
}

}  // namespace brief
