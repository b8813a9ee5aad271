#include "pc/graphics.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace pc {

namespace {
constexpr double kMonitorAspect = 4.0 / 3.0;
constexpr int kMaxStrokeCount = 32767;

int Round(double v) { return static_cast<int>(std::floor(v + 0.5)); }
}  // namespace

bool Graphics::Screen(int mode) {
  if (!video_.SetMode(mode)) return false;
  ViewWholeScreen();
  window_ = false;
  last_ = {video_.Width() / 2, video_.Height() / 2};
  pen_colour_ = console_.Foreground();
  console_.Locate(1, 1);
  return true;
}

void Graphics::TextScreen() { video_.LeaveGraphics(); }

void Graphics::ViewWholeScreen() {
  view_left_ = 0;
  view_top_ = 0;
  view_right_ = video_.Width() - 1;
  view_bottom_ = video_.Height() - 1;
}

void Graphics::Window(double x1, double y1, double x2, double y2) {
  window_ = true;
  win_left_ = x1;
  win_bottom_ = y1;
  win_right_ = x2;
  win_top_ = y2;
}

int Graphics::PhysicalX(double x) const {
  if (!window_) return Round(x);
  // A window without width (a chart of one point) puts everything in the middle.
  if (win_right_ == win_left_) return (view_left_ + view_right_) / 2;
  return view_left_ +
         Round((x - win_left_) * (view_right_ - view_left_) / (win_right_ - win_left_));
}

int Graphics::PhysicalY(double y) const {
  if (!window_) return Round(y);
  if (win_top_ == win_bottom_) return (view_top_ + view_bottom_) / 2;
  return view_bottom_ -
         Round((y - win_bottom_) * (view_bottom_ - view_top_) / (win_top_ - win_bottom_));
}

double Graphics::Aspect() const {
  if (!video_.Active()) return 1;
  return kMonitorAspect * video_.Height() / video_.Width();
}

int Graphics::Colour(std::optional<int> colour) const {
  return colour.value_or(console_.Foreground());
}

void Graphics::Pset(double x, double y, std::optional<int> colour) {
  last_ = {PhysicalX(x), PhysicalY(y)};
  video_.SetPixel(last_.x, last_.y, Colour(colour));
}

void Graphics::Line(double x1, double y1, double x2, double y2, std::optional<int> colour,
                    uint16_t pattern) {
  Point from{PhysicalX(x1), PhysicalY(y1)};
  Point to{PhysicalX(x2), PhysicalY(y2)};
  PhysicalLine(from, to, Colour(colour), pattern);
  last_ = to;
}

void Graphics::PixelLine(double x, double y, int dx1, int dy1, int dx2, int dy2,
                         std::optional<int> colour) {
  Point at{PhysicalX(x), PhysicalY(y)};
  Point to{at.x + dx2, at.y + dy2};
  PhysicalLine({at.x + dx1, at.y + dy1}, to, Colour(colour), kSolid);
  last_ = to;
}

void Graphics::PhysicalLine(Point from, Point to, int colour, uint16_t pattern) {
  int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
  int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
  int err = dx + dy;
  uint16_t bit = 0x8000;
  for (Point p = from;;) {
    if (pattern & bit) video_.SetPixel(p.x, p.y, colour);
    bit = static_cast<uint16_t>(bit == 1 ? 0x8000 : bit >> 1);
    if (p.x == to.x && p.y == to.y) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      p.y += sy;
    }
  }
}

void Graphics::Circle(double x, double y, double radius, std::optional<int> colour) {
  Point c{PhysicalX(x), PhysicalY(y)};
  last_ = c;
  double x_scale = 1;
  if (window_ && win_right_ != win_left_)
    x_scale = std::abs((view_right_ - view_left_) / (win_right_ - win_left_));
  double rx = std::abs(radius) * x_scale;
  double ry = rx * Aspect();
  int col = Colour(colour);
  int a = Round(rx), b = Round(ry);
  if (a == 0 && b == 0) {
    video_.SetPixel(c.x, c.y, col);
    return;
  }
  // Walk one quarter by whichever axis changes faster, mirrored four ways.
  auto plot4 = [&](int px, int py) {
    video_.SetPixel(c.x + px, c.y + py, col);
    video_.SetPixel(c.x - px, c.y + py, col);
    video_.SetPixel(c.x + px, c.y - py, col);
    video_.SetPixel(c.x - px, c.y - py, col);
  };
  for (int px = 0; px <= a; ++px) {
    double t = a == 0 ? 0 : static_cast<double>(px) / a;
    plot4(px, Round(b * std::sqrt(std::max(0.0, 1 - t * t))));
  }
  for (int py = 0; py <= b; ++py) {
    double t = b == 0 ? 0 : static_cast<double>(py) / b;
    plot4(Round(a * std::sqrt(std::max(0.0, 1 - t * t))), py);
  }
}

void Graphics::Stroke(char command, int count, bool move_only, bool no_update) {
  int dx = 0, dy = 0;
  switch (command) {
    case 'U':
      dy = -1;
      break;
    case 'D':
      dy = 1;
      break;
    case 'L':
      dx = -1;
      break;
    case 'R':
      dx = 1;
      break;
    case 'E':
      dx = 1;
      dy = -1;
      break;
    case 'F':
      dx = 1;
      dy = 1;
      break;
    case 'G':
      dx = -1;
      dy = 1;
      break;
    case 'H':
      dx = -1;
      dy = -1;
      break;
    default:
      return;
  }
  Point to{last_.x + dx * count, last_.y + dy * count};
  if (!move_only) PhysicalLine(last_, to, pen_colour_, kSolid);
  if (!no_update) last_ = to;
}

void Graphics::Draw(std::string_view strokes) {
  size_t i = 0;
  auto number = [&]() -> std::optional<int> {
    while (i < strokes.size() && strokes[i] == ' ') ++i;
    if (i >= strokes.size() || !std::isdigit(static_cast<unsigned char>(strokes[i])))
      return std::nullopt;
    int value = 0;
    while (i < strokes.size() && std::isdigit(static_cast<unsigned char>(strokes[i]))) {
      value = std::min(kMaxStrokeCount, value * 10 + (strokes[i] - '0'));
      ++i;
    }
    return value;
  };
  bool move_only = false, no_update = false;
  while (i < strokes.size()) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(strokes[i++])));
    switch (c) {
      case ' ':
      case ';':
        break;
      case 'B':
        move_only = true;
        break;
      case 'N':
        no_update = true;
        break;
      case 'C':
        if (std::optional<int> n = number()) pen_colour_ = *n;
        move_only = no_update = false;
        break;
      default: {
        std::optional<int> n = number();
        Stroke(c, n.value_or(1), move_only, no_update);
        move_only = no_update = false;
        break;
      }
    }
  }
}

}  // namespace pc
