#include "platform/render/SvgOutline.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Decimal.h"

namespace platform {

namespace {

// Far more than any mask has; keeps the cutting into triangles (quadratic) cheap.
constexpr size_t kMostCorners = 512;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void SkipSpace(std::string_view& text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
}

bool Take(std::string_view& text, std::string_view word) {
  if (!text.starts_with(word)) return false;
  text.remove_prefix(word.size());
  return true;
}

using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

// The attributes of a tag whose name was just taken, through its end: `text` is left after
// it. nullopt when it is not well-formed or not closed as asked (`/>` or `>`).
std::optional<Attributes> TakeAttributes(std::string_view& text, bool selfClosing) {
  Attributes found;
  while (true) {
    const size_t before = text.size();
    SkipSpace(text);
    if (Take(text, selfClosing ? "/>" : ">")) return found;
    if (text.size() == before && !found.empty()) return std::nullopt;  // no space between attributes
    size_t n = 0;
    while (n < text.size() && (std::isalnum(static_cast<unsigned char>(text[n])) || text[n] == '-' || text[n] == ':')) ++n;
    const std::string_view name = text.substr(0, n);
    text.remove_prefix(n);
    SkipSpace(text);
    if (name.empty() || !Take(text, "=")) return std::nullopt;
    SkipSpace(text);
    if (text.empty() || (text.front() != '"' && text.front() != '\'')) return std::nullopt;
    const size_t close = text.find(text.front(), 1);
    if (close == std::string_view::npos) return std::nullopt;
    found.emplace_back(name, text.substr(1, close - 1));
    text.remove_prefix(close + 1);
  }
}

// Numbers apart by spaces or commas; nullopt when anything else is there.
std::optional<std::vector<float>> ReadNumbers(std::string_view text, size_t most) {
  std::vector<float> numbers;
  while (true) {
    while (!text.empty() && (IsSpace(text.front()) || text.front() == ',')) text.remove_prefix(1);
    if (text.empty()) return numbers;
    size_t n = 0;
    while (n < text.size() && !IsSpace(text[n]) && text[n] != ',') ++n;
    const std::optional<float> value = ParseDecimalFloat(text.substr(0, n));
    if (!value || !std::isfinite(*value) || numbers.size() == most) return std::nullopt;
    numbers.push_back(*value);
    text.remove_prefix(n);
  }
}

// An opaque fill: a colour in hex (what the content tools write).
bool OpaqueFill(std::string_view fill) {
  if (!fill.starts_with('#') || (fill.size() != 4 && fill.size() != 7)) return false;
  return std::all_of(fill.begin() + 1, fill.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

double Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

// Whether segments p-q and r-s cross or touch (they share no corner).
bool Meet(Vec2 p, Vec2 q, Vec2 r, Vec2 s) {
  const double d1 = Cross(r, s, p), d2 = Cross(r, s, q), d3 = Cross(p, q, r), d4 = Cross(p, q, s);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  const auto onSegment = [](Vec2 a, Vec2 b, Vec2 c) {
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y && c.y <= std::max(a.y, b.y);
  };
  return (d1 == 0 && onSegment(r, s, p)) || (d2 == 0 && onSegment(r, s, q)) || (d3 == 0 && onSegment(p, q, r)) ||
         (d4 == 0 && onSegment(p, q, s));
}

}  // namespace

std::optional<std::vector<Vec2>> ReadSvgPolygon(std::string_view source) {
  const size_t open = source.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  std::string_view prolog = source.substr(0, open);
  SkipSpace(prolog);
  while (!prolog.empty() && IsSpace(prolog.back())) prolog.remove_suffix(1);
  if (!prolog.empty() && !(prolog.starts_with("<?xml") && prolog.ends_with("?>") && prolog.find('<', 1) == std::string_view::npos))
    return std::nullopt;
  std::string_view text = source.substr(open + 4);
  const auto root = TakeAttributes(text, false);
  if (!root) return std::nullopt;
  std::optional<std::vector<float>> box, width, height;
  for (const auto& [name, value] : *root) {
    if (name == "viewBox") box = ReadNumbers(value, 4);
    else if (name == "width") width = ReadNumbers(value, 1);
    else if (name == "height") height = ReadNumbers(value, 1);
  }
  if (!box || box->size() != 4 || !((*box)[2] > 0) || !((*box)[3] > 0)) return std::nullopt;
  // A size of another shape than the viewBox would place the drawing inside it.
  if (width || height) {
    if (!width || !height || width->size() != 1 || height->size() != 1 || !((*width)[0] > 0) || !((*height)[0] > 0))
      return std::nullopt;
    const double declared = double((*width)[0]) / (*height)[0], drawn = double((*box)[2]) / (*box)[3];
    if (std::abs(declared - drawn) > 1e-3 * drawn) return std::nullopt;
  }

  SkipSpace(text);
  if (!Take(text, "<polygon")) return std::nullopt;
  const auto shape = TakeAttributes(text, true);
  if (!shape) return std::nullopt;
  std::optional<std::vector<float>> points;
  for (const auto& [name, value] : *shape) {
    if (name == "points") points = ReadNumbers(value, 2 * kMostCorners);
    else if (name != "fill" || !OpaqueFill(value)) return std::nullopt;  // strokes, opacity, transforms
  }
  SkipSpace(text);
  if (!points || points->size() < 6 || points->size() % 2 != 0 || !Take(text, "</svg>")) return std::nullopt;
  SkipSpace(text);
  if (!text.empty()) return std::nullopt;

  std::vector<Vec2> corners;
  for (size_t i = 0; i < points->size(); i += 2)
    corners.push_back({((*points)[i] - (*box)[0]) / (*box)[2], ((*points)[i + 1] - (*box)[1]) / (*box)[3]});
  return corners;
}

std::vector<Vec2> Triangulate(std::vector<Vec2> polygon) {
  polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
  if (polygon.size() > 1 && polygon.front() == polygon.back()) polygon.pop_back();
  const size_t n = polygon.size();
  if (n < 3 || n > kMostCorners) return {};
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours by the closing edge
      if (Meet(polygon[i], polygon[i + 1], polygon[j], polygon[(j + 1) % n])) return {};
    }
  double twiceArea = 0;
  for (size_t i = 0; i < n; ++i) twiceArea += Cross({0, 0}, polygon[i], polygon[(i + 1) % n]);
  if (twiceArea == 0) return {};
  if (twiceArea < 0) std::reverse(polygon.begin(), polygon.end());

  // Ear clipping: a convex corner whose triangle holds no other corner is cut off.
  std::vector<Vec2> triangles;
  std::vector<size_t> left(n);
  for (size_t i = 0; i < n; ++i) left[i] = i;
  size_t at = 0, tried = 0;
  while (left.size() > 3) {
    if (tried++ > left.size()) return {};  // no ear: not a simple polygon after all
    at %= left.size();
    const size_t m = left.size();
    const Vec2 a = polygon[left[(at + m - 1) % m]], b = polygon[left[at]], c = polygon[left[(at + 1) % m]];
    const double turn = Cross(a, b, c);
    bool ear = turn > 0;
    for (size_t k = 0; k < m && ear; ++k) {
      const Vec2 q = polygon[left[k]];
      if (q == a || q == b || q == c) continue;
      ear = !(Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0);
    }
    if (turn == 0 || ear) {  // a corner on a straight edge goes without a triangle
      if (ear) triangles.insert(triangles.end(), {a, b, c});
      left.erase(left.begin() + std::ptrdiff_t(at));
      tried = 0;
    } else {
      ++at;
    }
  }
  const Vec2 a = polygon[left[0]], b = polygon[left[1]], c = polygon[left[2]];
  if (Cross(a, b, c) > 0) triangles.insert(triangles.end(), {a, b, c});
  return triangles;
}

}  // namespace platform
