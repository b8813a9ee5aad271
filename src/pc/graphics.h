#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "pc/console.h"
#include "pc/graphics_video.h"

namespace pc {

// The graphics statements of the programs' BASIC: a mode, a viewport with
// logical window coordinates (y growing upwards), points, patterned lines,
// circles in the mode's aspect and pen strokes. Colours default to the
// console's foreground; text over the picture goes through the console.
class Graphics {
 public:
  static constexpr uint16_t kSolid = 0xFFFF;

  Graphics(GraphicsVideo& video, Console& console) : video_(video), console_(console) {}

  // SCREEN: a graphics mode (BIOS number or kHerculesGraphics), cleared,
  // with the whole screen as viewport and physical coordinates. False when
  // the card has no such mode.
  bool Screen(int mode);
  // Back to the 80 x 25 text screen as it was before graphics.
  void TextScreen();
  bool Active() const { return video_.Active(); }

  // VIEW: the whole screen. WINDOW (x1, y1)-(x2, y2): the lower left and
  // upper right corners of the viewport in logical coordinates.
  void ViewWholeScreen();
  void Window(double x1, double y1, double x2, double y2);

  void Pset(double x, double y, std::optional<int> colour = std::nullopt);
  // Bit 15 of the pattern is the first pixel; the pattern repeats.
  void Line(double x1, double y1, double x2, double y2, std::optional<int> colour = std::nullopt,
            uint16_t pattern = kSolid);
  // The radius counts in x units; the height follows the mode's aspect, so
  // that a circle looks round on a 4:3 monitor.
  void Circle(double x, double y, double radius, std::optional<int> colour = std::nullopt);
  // A line between two pixel offsets from a logical point, for marks that
  // keep their size whatever the window (ticks of a scale).
  void PixelLine(double x, double y, int dx1, int dy1, int dx2, int dy2,
                 std::optional<int> colour = std::nullopt);
  // Pen strokes from the last point referenced: U D L R E F G H and a count
  // of pixels (1 when none), B before a command moves without drawing, N
  // draws and returns, C n sets the pen colour. Spaces are ignored.
  void Draw(std::string_view strokes);

  // Where a logical point lands on the screen, rounded to the pixel.
  int PhysicalX(double x) const;
  int PhysicalY(double y) const;
  // Height over width of a round circle's pixels.
  double Aspect() const;
  int PenColour() const { return pen_colour_; }

 private:
  struct Point {
    int x, y;
  };
  int Colour(std::optional<int> colour) const;
  void PhysicalLine(Point from, Point to, int colour, uint16_t pattern);
  void Stroke(char command, int count, bool move_only, bool no_update);

  GraphicsVideo& video_;
  Console& console_;
  // Viewport in pixels, inclusive.
  int view_left_ = 0, view_top_ = 0, view_right_ = 0, view_bottom_ = 0;
  // Logical window; absent means physical coordinates.
  bool window_ = false;
  double win_left_ = 0, win_bottom_ = 0, win_right_ = 0, win_top_ = 0;
  Point last_{0, 0};
  int pen_colour_ = 7;
};

}  // namespace pc
