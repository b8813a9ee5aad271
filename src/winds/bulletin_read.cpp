#include "winds/bulletin_read.h"

#include <cctype>
#include <charconv>
#include <map>
#include <optional>

#include "winds/group.h"

namespace winds {

namespace {

constexpr std::string_view kExtracted = "(Extracted from ";
constexpr size_t kMostIdentLength = 4;

struct Word {
  std::string_view text;
  size_t first = 0, last = 0;  // columns of its first and last character
};

std::vector<Word> Words(std::string_view line) {
  std::vector<Word> words;
  for (size_t at = 0; at < line.size();) {
    if (line[at] == ' ') {
      ++at;
      continue;
    }
    size_t end = line.find(' ', at);
    if (end == std::string_view::npos) end = line.size();
    words.push_back({line.substr(at, end - at), at, end - 1});
    at = end;
  }
  return words;
}

bool AllOf(std::string_view text, int (*test)(int)) {
  if (text.empty()) return false;
  for (char c : text)
    if (!test(static_cast<unsigned char>(c))) return false;
  return true;
}

std::optional<int> Number(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "FBUS31 KWNO 310158": the bulletin type and area, the office, day and time.
bool IsHeading(const std::vector<Word>& w) {
  return w.size() == 3 && w[0].text.size() == 6 && AllOf(w[0].text.substr(0, 4), std::isupper) &&
         AllOf(w[0].text.substr(4), std::isdigit) && w[1].text.size() == 4 &&
         AllOf(w[1].text, std::isupper) && w[2].text.size() == 6 && AllOf(w[2].text, std::isdigit);
}

// "FD1US1", "FD9US8", "FD1AK1".
bool IsProduct(std::string_view t) {
  return t.size() == 6 && t.starts_with("FD") && std::isdigit(static_cast<unsigned char>(t[2])) &&
         AllOf(t.substr(3, 2), std::isupper) && std::isdigit(static_cast<unsigned char>(t[5]));
}

// The word after key in the line, without a closing full stop; empty when
// the line has no key.
std::string WordAfter(std::string_view line, std::string_view key) {
  size_t at = line.find(key);
  if (at == std::string_view::npos) return "";
  std::string_view rest = line.substr(at + key.size());
  std::vector<Word> words = Words(rest);
  if (words.empty()) return "";
  std::string_view word = words.front().text;
  if (word.ends_with('.')) word.remove_suffix(1);
  return std::string(word);
}

// A word in a shape of the header: '9' a digit, any other character itself.
bool Fits(std::string_view word, std::string_view shape) {
  if (word.size() != shape.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (shape[i] == '9' ? !std::isdigit(static_cast<unsigned char>(word[i])) : word[i] != shape[i])
      return false;
  return true;
}

struct Column {
  int altitude = 0;
  size_t last = 0;  // where its number ends in the FT line, and its groups
};

class Reader {
 public:
  ForecastRead Read(std::string_view text);

 private:
  void Line(std::string_view line);
  bool HeaderLine(std::string_view line, const std::vector<Word>& words);
  void LevelsLine(const std::vector<Word>& words);
  void StationLine(const std::vector<Word>& words);
  // What the file holds is quoted with its control bytes as '?', so that a
  // message cannot drive the terminal it is shown on.
  void Problem(std::string why) {
    for (char& c : why)
      if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) >= 0x7F) c = '?';
    result_.problems.push_back("line " + std::to_string(line_number_) + ": " + why);
  }

  ForecastRead result_;
  BulletinHeader pending_;
  std::vector<Column> columns_;
  bool in_table_ = false;
  int line_number_ = 0;
  std::map<std::string, size_t> station_index_;
};

bool Reader::HeaderLine(std::string_view line, const std::vector<Word>& words) {
  bool header = true;
  std::string_view inner = line;
  if (line.starts_with(kExtracted) && line.ends_with(')')) {
    inner = line.substr(kExtracted.size(), line.size() - kExtracted.size() - 1);
  }
  if (inner != line && IsHeading(Words(inner))) {
    pending_ = {};
    pending_.heading = std::string(inner);
  } else if (IsHeading(words)) {
    pending_ = {};
    pending_.heading = std::string(line);
  } else if (words.size() == 1 && IsProduct(words[0].text)) {
    if (in_table_) pending_ = {};
    pending_.product = std::string(words[0].text);
  } else {
    std::string based = WordAfter(line, "BASED ON "), valid = WordAfter(line, "VALID "),
                for_use = WordAfter(line, "FOR USE "), negative = WordAfter(line, "TEMPS NEG ABV ");
    header = !based.empty() || !valid.empty() || !for_use.empty() || !negative.empty();
    if (header && in_table_) pending_ = {};
    // Only the product's own shapes, so that nothing else of the file is
    // shown as a time.
    auto take = [&](const std::string& word, std::string_view shape, std::string& into) {
      if (word.empty()) return;
      if (Fits(word, shape))
        into = word;
      else
        Problem(word + " is not a time of the shape " + std::string(shape));
    };
    take(based, "999999Z", pending_.based_on);
    take(valid, "999999Z", pending_.valid);
    take(for_use, "9999-9999Z", pending_.for_use);
    if (!negative.empty()) {
      std::optional<int> feet = Number(negative);
      if (feet && *feet > 0)
        pending_.temps_negative_above = *feet;
      else
        Problem(negative + " is not a level of feet");
    }
  }
  if (header) in_table_ = false;
  return header;
}

void Reader::LevelsLine(const std::vector<Word>& words) {
  std::vector<Column> columns;
  for (size_t i = 1; i < words.size(); ++i) {
    std::optional<int> feet = Number(words[i].text);
    if (!feet || *feet <= 0 || (!columns.empty() && *feet <= columns.back().altitude)) {
      Problem("the FT line's levels must be rising numbers of feet; its stations are left out");
      in_table_ = false;
      return;
    }
    columns.push_back({*feet, words[i].last});
  }
  if (columns.empty()) {
    Problem("an FT line without levels; its stations are left out");
    in_table_ = false;
    return;
  }
  pending_.altitudes.clear();
  for (const Column& c : columns) pending_.altitudes.push_back(c.altitude);
  for (const BulletinHeader& b : result_.forecast.bulletins) {
    if (!b.valid.empty() && !pending_.valid.empty() && b.valid != pending_.valid &&
        result_.error.empty())
      result_.error = "the file holds forecasts valid at " + b.valid + " and at " + pending_.valid +
                      ": give one forecast time a file";
  }
  result_.forecast.bulletins.push_back(pending_);
  columns_ = std::move(columns);
  in_table_ = true;
}

void Reader::StationLine(const std::vector<Word>& words) {
  std::string id(words[0].text);
  if (words[0].first != 0 || id.size() < 3 || id.size() > kMostIdentLength ||
      !AllOf(id, std::isalnum) || AllOf(id, std::isdigit)) {
    Problem("not a station's line (an identifier, then its groups under the FT line's levels)");
    return;
  }
  if (words.size() == 1) {
    Problem(id + ": no groups");
    return;
  }
  int negative_above = result_.forecast.bulletins.back().temps_negative_above;
  std::map<int, LevelForecast> levels;
  size_t previous_last = words[0].last;
  size_t column = 0;
  for (size_t i = 1; i < words.size(); ++i) {
    const Word& w = words[i];
    while (column < columns_.size() && columns_[column].last < w.last) ++column;
    size_t column_first = column == 0 ? 0 : columns_[column - 1].last + 1;
    if (column == columns_.size() || w.first < column_first || w.first <= previous_last) {
      Problem(id + ": " + std::string(w.text) + " is not under a level of the FT line");
      return;
    }
    std::string error;
    std::optional<LevelForecast> level =
        DecodeGroup(w.text, columns_[column].altitude, negative_above, error);
    if (!level) {
      Problem(id + ": " + error);
      return;
    }
    levels[columns_[column].altitude] = *level;
    previous_last = columns_[column].last;
    ++column;
  }
  auto [it, fresh] = station_index_.try_emplace(id, result_.forecast.stations.size());
  if (fresh) result_.forecast.stations.push_back({id, {}});
  StationForecast& station = result_.forecast.stations[it->second];
  std::vector<int> again;
  for (const auto& [altitude, level] : levels)
    if (!station.levels.emplace(altitude, level).second) again.push_back(altitude);
  if (!again.empty()) {
    std::string feet = std::to_string(again.front());
    if (again.size() > 1) feet += " to " + std::to_string(again.back());
    Problem(id + " at " + feet + " ft given before");
  }
}

void Reader::Line(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
  std::vector<Word> words = Words(line);
  if (words.empty()) return;
  // The wire's sequence number above the heading, and the ends of a bulletin.
  if (words.size() == 1 && words[0].text.size() <= 3 && AllOf(words[0].text, std::isdigit)) return;
  if (line == "$$" || line == "=" || line == "NNNN") {
    in_table_ = false;
    return;
  }
  if (words[0].text == "FT" && words[0].first == 0) {
    LevelsLine(words);
    return;
  }
  if (HeaderLine(line, words)) return;
  if (in_table_)
    StationLine(words);
  else
    Problem("not a line of a bulletin's header");
}

ForecastRead Reader::Read(std::string_view text) {
  for (size_t at = 0; at <= text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    ++line_number_;
    Line(text.substr(at, end - at));
    at = end + 1;
  }
  if (result_.error.empty() && result_.forecast.stations.empty())
    result_.error = result_.forecast.bulletins.empty()
                        ? "no FT line of levels: not a winds and temperatures aloft bulletin"
                        : "no station's line could be read";
  return std::move(result_);
}

}  // namespace

ForecastRead ReadForecast(std::string_view text) { return Reader().Read(text); }

std::string ValidityText(const Forecast& forecast) {
  if (forecast.bulletins.empty()) return "";
  const BulletinHeader& b = forecast.bulletins.front();
  std::string text = b.product.empty() ? "FB" : b.product;
  if (!b.valid.empty()) text += " VALID " + b.valid;
  if (!b.for_use.empty()) text += " FOR USE " + b.for_use;
  return text;
}

}  // namespace winds
