#include "gpx/point_count.h"

#include <array>

namespace gpx {

namespace {

constexpr size_t kDeepest = 4;  // gpx, trk, trkseg, trkpt

std::string_view LocalName(std::string_view name) {
  size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The position after the end marker, or npos.
size_t After(std::string_view text, size_t from, std::string_view end) {
  size_t at = text.find(end, from);
  return at == std::string_view::npos ? at : at + end.size();
}

// The position after the '>' that closes a tag opened at from, with quoted
// values skipped.
size_t TagEnd(std::string_view text, size_t from) {
  char quote = 0;
  for (size_t i = from; i < text.size(); ++i) {
    char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

// The position after a "<![" section of a document type opened at from: to
// its "]]>", such sections nested.
size_t IgnoredSectionEnd(std::string_view text, size_t from) {
  size_t depth = 0;
  for (size_t i = from + 3; i < text.size();) {
    std::string_view rest = text.substr(i);
    if (rest.starts_with("<![")) {
      ++depth;
      i += 3;
    } else if (rest.starts_with("]]>")) {
      i += 3;
      if (depth-- == 0) return i;
    } else {
      ++i;
    }
  }
  return std::string_view::npos;
}

// The position after a document type declaration opened at from, read as
// the XML reader reads it: quoted texts, comments and processing
// instructions are skipped whole, "<![" sections to their "]]>", every other
// "<!" opens a group that a '>' closes, and brackets count for nothing. npos
// where the reader refuses the declaration too.
size_t DocumentTypeEnd(std::string_view text, size_t from) {
  size_t depth = 0;
  for (size_t i = from + 2; i < text.size();) {
    std::string_view rest = text.substr(i);
    char c = text[i];
    if (rest.starts_with("<!--")) {
      i = After(text, i + 4, "-->");
    } else if (rest.starts_with("<![")) {
      i = IgnoredSectionEnd(text, i);
    } else if (rest.starts_with("<!") && !rest.starts_with("<!-")) {
      ++depth;
      i += 2;
    } else if (rest.starts_with("<?")) {
      i = After(text, i + 2, "?>");
    } else if (c == '<') {
      return std::string_view::npos;
    } else if (c == '"' || c == '\'') {
      size_t close = text.find(c, i + 1);
      i = close == std::string_view::npos ? close : close + 1;
    } else if (c == '>') {
      if (depth == 0) return i + 1;
      --depth;
      ++i;
    } else {
      ++i;
    }
    if (i == std::string_view::npos) return i;
  }
  return std::string_view::npos;
}

bool IsNameEnd(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>';
}

}  // namespace

std::optional<PointCounts> CountPoints(std::string_view text) {
  PointCounts counts;
  std::array<std::string_view, kDeepest + 1> path{};  // local names, depth 1..kDeepest
  size_t depth = 0;
  int routes = 0, tracks = 0;
  bool rooted = false;
  size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    std::string_view rest = text.substr(at);
    if (rest.starts_with("<!--")) {
      at = After(text, at + 4, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      at = After(text, at + 9, "]]>");
    } else if (rest.starts_with("<?")) {
      at = After(text, at + 2, "?>");
    } else if (rest.starts_with("<!DOCTYPE")) {
      // Only before or after the root element, as the reader has it.
      if (depth > 0) return std::nullopt;
      at = DocumentTypeEnd(text, at);
    } else if (rest.starts_with("<!")) {
      return std::nullopt;  // no declaration the reader knows
    } else if (rest.starts_with("</")) {
      if (depth == 0) return std::nullopt;
      --depth;
      at = TagEnd(text, at + 2);
    } else {
      size_t name_end = at + 1;
      while (name_end < text.size() && !IsNameEnd(text[name_end])) ++name_end;
      std::string_view name = LocalName(text.substr(at + 1, name_end - at - 1));
      size_t end = TagEnd(text, name_end);
      if (end == std::string_view::npos) return std::nullopt;
      bool empty = text[end - 2] == '/';
      ++depth;
      if (depth == 1) {
        if (rooted || name != "gpx") return std::nullopt;
        rooted = true;
      }
      if (depth <= kDeepest) path[depth] = name;
      if (depth == 2 && name == "rte") ++routes;
      if (depth == 2 && name == "trk") ++tracks;
      if (depth == 2 && name == "wpt") ++counts.waypoints;
      if (depth == 3 && path[2] == "rte" && routes == 1 && name == "rtept") ++counts.route;
      if (depth == 4 && path[2] == "trk" && tracks == 1 && path[3] == "trkseg" && name == "trkpt")
        ++counts.track;
      if (empty) --depth;
      at = end;
    }
    if (at == std::string_view::npos) return std::nullopt;
  }
  if (!rooted || depth != 0) return std::nullopt;
  counts.has_route = routes > 0;
  counts.has_track = tracks > 0;
  return counts;
}

}  // namespace gpx
