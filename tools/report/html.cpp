// html.cpp -- the self-contained HTML report: the table, and per case two
// inline SVG plots drawn here (latency over the run with its restarts, and
// the latency distribution) and the explanation of a failure.  Nothing is
// fetched and nothing runs in the page: it opens the same from a mail
// attachment, a CI artifact or a file with no network at all.
#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "report.h"

namespace kvreport {

namespace {

// The attribute sits on a separate declaration because GCC does not accept it on a function
// definition; it makes the compiler check each call's arguments against its format string.
std::string fmt(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char *format, ...) {
  // Output longer than 511 characters is cut off without notice, so only short fragments go
  // through here. Text without a bound, such as point lists and messages, is joined with += or
  // written straight to the file with fprintf.
  char buf[512];
  va_list args;
  va_start(args, format);
  vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  return buf;
}

// The result fits both element text and double-quoted attributes; single quotes pass unchanged, so
// attributes holding it must be double-quoted. Newline and tab survive for the <pre> blocks. Other
// control bytes and everything from 0x7f up become visible escapes, so the two UTF-8 bytes C3 A9
// come out as \xc3\xa9 and the output is plain ASCII whatever the input encoding.
std::string html(const std::string &s) {
  std::string o;
  // The loop variable must be unsigned: with a signed char, bytes from 0x80 up would be negative,
  // match the c < 0x20 test and print sign-extended.
  for (unsigned char c : s) {
    if (c == '&')
      o += "&amp;";
    else if (c == '<')
      o += "&lt;";
    else if (c == '>')
      o += "&gt;";
    else if (c == '"')
      o += "&quot;";
    else if (c < 0x20 && c != '\n' && c != '\t')
      o += fmt("\\x%02x", c);
    else if (c >= 0x7f)
      o += fmt("\\x%02x", c);
    else
      o += (char)c;
  }
  return o;
}

// Size and margins in SVG units, shared by both plots. The drawing area runs from x = 52 to 418
// and from y = 14 to 166, which makes it 366 by 152.
const int W = 440, H = 200, L = 52, R = 22, T = 14, B = 34;

// Round numbers for axis ticks: 1, 2, 5 times a power of ten.
double nice_step(double span, int ticks) {
  // The step is the smallest round number not below span / ticks. For a span of 730 and 5 ticks,
  // raw is 146 and p is 100; 100 is too small, so 200 is returned. The span must be positive, or
  // the logarithm has no finite value.
  double raw = span / ticks;
  double p = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * p >= raw) return m * p;
  // Since raw lies below 10 * p by construction, this is reached only if rounding in log10 or pow
  // put p a little too low.
  return 10 * p;
}

// Precision falls as the value grows, to keep labels short: 123.4 gives 123, 12.34 gives 12.3 and
// 0.1234 gives 0.12. The whole-number test makes 20 print as 20 and not 20.0.
std::string number(double v) {
  if (v >= 100 || v == std::floor(v)) return fmt("%.0f", v);
  if (v >= 10) return fmt("%.1f", v);
  return fmt("%.2g", v);
}

// A logarithmic scale widened to whole decades, so that both ends fall on a labelled power of ten.
// Values from 30 to 2500 give lo = 1 and hi = 4, an axis from 10 to 10000.
struct LogAxis {
  double lo, hi; // log10 of the ends
  LogAxis(double min_v, double max_v) {
    // A logarithm needs a positive argument, and equal ends would leave an axis of no width; both
    // cases are replaced before log10 is taken.
    if (min_v <= 0) min_v = 0.1;
    if (max_v <= min_v) max_v = min_v * 10;
    lo = std::floor(std::log10(min_v));
    hi = std::ceil(std::log10(max_v));
    // A maximum just above a power of ten can round to the same logarithm as the minimum. This
    // keeps hi above lo, which the division in pos() relies on.
    if (hi <= lo) hi = lo + 1;
  }
  // Maps v linearly in log10 from lo..hi to from..to, which may run downwards. On an axis from 10
  // to 10000, v = 100 lies a third of the way along, so from 166 to 14 it lands at about 115.3.
  // The floor of 1e-9 keeps the logarithm finite at zero; the result is not clamped to the range.
  double pos(double v, double from, double to) const {
    double l = std::log10(std::max(v, 1e-9));
    return from + (l - lo) / (hi - lo) * (to - from);
  }
};

// Returns an <svg> that is still open, and the caller has to append the closing tag. Both
// arguments are inserted unescaped, so they must be fixed text or generated ids, not report data.
std::string frame(const std::string &id, const std::string &label) {
  return fmt("<svg id=\"%s\" xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
             "viewBox=\"0 0 %d %d\" "
             "role=\"img\" aria-label=\"%s\">",
             id.c_str(), W, H, W, H, label.c_str()) +
         fmt("<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#fbfbfd\" "
             "stroke=\"#ccd\"/>",
             L, T, W - L - R, H - T - B);
}

// A complete, closed plot of the same size as a real one, so the pair keeps its layout when there
// is no data.
std::string empty_plot(const std::string &id, const std::string &label) {
  return frame(id, label) + fmt("<text x=\"%d\" y=\"%d\" text-anchor=\"middle\" fill=\"#889\">no "
                                "responses timed</text></svg>",
                                (L + W - R) / 2, (T + H - B) / 2);
}

std::string log_ticks_y(const LogAxis &a) {
  std::string s;
  // Both ends are whole numbers, so this steps one decade at a time; the small slack guards the
  // last line against rounding.
  for (double e = a.lo; e <= a.hi + 1e-9; e++) {
    double v = std::pow(10.0, e);
    // SVG y grows downwards, so the bottom edge is passed as the start and the top edge as the
    // end, putting larger values higher.
    double y = a.pos(v, H - B, T);
    s += fmt("<line x1=\"%d\" y1=\"%.1f\" x2=\"%d\" y2=\"%.1f\" stroke=\"#e4e4ee\"/>", L, y, W - R,
             y);
    s += fmt(
        "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\" font-size=\"10\" fill=\"#556\">%s</text>",
        L - 4, y + 3, number(v).c_str());
  }
  return s;
}

} // namespace

// The bin vectors run in parallel: bin_start_ms and bin_max_us need at least as many entries as
// bin_p50_us, whose size drives the loops.
std::string latency_svg(const PlotData &p, const std::string &id) {
  const std::string label = "latency over the run";
  if (p.bin_p50_us.empty()) return empty_plot(id, label);
  // The axis starts at the lowest median and ends at the highest maximum, so one scale serves both
  // curves.
  double lo = *std::min_element(p.bin_p50_us.begin(), p.bin_p50_us.end());
  double hi = *std::max_element(p.bin_max_us.begin(), p.bin_max_us.end());
  LogAxis ya(lo, hi);
  // A run length of zero would divide by zero in x() and give nice_step() a span with no
  // logarithm.
  double end = p.end_ms > 0 ? p.end_ms : 1;
  auto x = [&](double ms) { return L + ms / end * (W - L - R); };
  std::string s = frame(id, label) + log_ticks_y(ya);
  // The step is rounded up, so there are at most about five intervals: 1000 ms gives labels at 0,
  // 200, 400, 600, 800 and 1000. The slack in the loop keeps the last one despite accumulated
  // rounding.
  double step = nice_step(end, 5);
  for (double v = 0; v <= end + 1e-9; v += step)
    s += fmt(
        "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\" font-size=\"10\" fill=\"#556\">%s</text>",
        x(v), H - B + 13, number(v).c_str());
  s += fmt("<text x=\"%d\" y=\"%d\" text-anchor=\"middle\" font-size=\"11\" fill=\"#334\">time "
           "since start, ms"
           "</text>",
           (L + W - R) / 2, H - 4);
  s += fmt("<text x=\"12\" y=\"%d\" font-size=\"11\" fill=\"#334\" transform=\"rotate(-90 12 %d)\" "
           "text-anchor=\"middle\">latency, us</text>",
           (T + H - B) / 2, (T + H - B) / 2);
  // Restart lines are added before the curves, because SVG paints in document order and the data
  // should stay on top.
  for (double r : p.restart_ms)
    s += fmt("<line class=\"restart\" x1=\"%.1f\" y1=\"%d\" x2=\"%.1f\" y2=\"%d\" stroke=\"#d33\" "
             "stroke-dasharray=\"4 3\"/><text x=\"%.1f\" y=\"%d\" font-size=\"10\" fill=\"#d33\" "
             "text-anchor=\"middle\">K</text>",
             x(r), T, x(r), H - B, x(r), T + 10);
  std::string max_pts, p50_pts;
  // The width is taken from the first two bins and applied to all, which assumes equal bins; a
  // single bin is taken to span the whole run. Points go at bin centres: with starts 0 and 50, the
  // first is drawn at 25 ms.
  double bin_w = p.bin_start_ms.size() > 1 ? p.bin_start_ms[1] - p.bin_start_ms[0] : end;
  for (size_t i = 0; i < p.bin_p50_us.size(); i++) {
    double cx = x(p.bin_start_ms[i] + bin_w / 2);
    max_pts += fmt("%.1f,%.1f ", cx, ya.pos(p.bin_max_us[i], H - B, T));
    p50_pts += fmt("%.1f,%.1f ", cx, ya.pos(p.bin_p50_us[i], H - B, T));
  }
  s += "<polyline class=\"max\" fill=\"none\" stroke=\"#f0a040\" stroke-width=\"1\" points=\"" +
       max_pts + "\"/>";
  s += "<polyline class=\"p50\" fill=\"none\" stroke=\"#2a62c9\" stroke-width=\"1.6\" points=\"" +
       p50_pts + "\"/>";
  // A short run has few bins: dots keep a lone one visible.
  if (p.bin_p50_us.size() <= 40)
    for (size_t i = 0; i < p.bin_p50_us.size(); i++)
      s += fmt("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"2.5\" fill=\"#2a62c9\"/>",
               x(p.bin_start_ms[i] + bin_w / 2), ya.pos(p.bin_p50_us[i], H - B, T));
  s += fmt("<text x=\"%d\" y=\"%d\" font-size=\"10\" fill=\"#2a62c9\">median</text>", W - R - 90,
           T + 12);
  s += fmt("<text x=\"%d\" y=\"%d\" font-size=\"10\" fill=\"#e08a20\">max</text>", W - R - 40,
           T + 12);
  return s + "</svg>";
}

// cdf_us must be in ascending order, since its first and last entries set the axis, and cdf_q must
// hold a fraction for each entry.
std::string cdf_svg(const PlotData &p, const std::string &id) {
  const std::string label = "latency distribution";
  if (p.cdf_us.empty()) return empty_plot(id, label);
  LogAxis xa(p.cdf_us.front(), p.cdf_us.back());
  // Fraction 0 maps to the bottom edge at 166, 0.5 to 90 and 1 to the top edge at 14.
  auto y = [&](double q) { return (H - B) - q * (H - T - B); };
  std::string s = frame(id, label);
  for (double e = xa.lo; e <= xa.hi + 1e-9; e++) {
    double v = std::pow(10.0, e);
    double x = xa.pos(v, L, W - R);
    s += fmt("<line x1=\"%.1f\" y1=\"%d\" x2=\"%.1f\" y2=\"%d\" stroke=\"#e4e4ee\"/>", x, T, x,
             H - B);
    s += fmt(
        "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\" font-size=\"10\" fill=\"#556\">%s</text>",
        x, H - B + 13, number(v).c_str());
  }
  for (double q : {0.0, 0.25, 0.5, 0.75, 0.9, 1.0}) {
    s += fmt("<line x1=\"%d\" y1=\"%.1f\" x2=\"%d\" y2=\"%.1f\" stroke=\"#e4e4ee\"/>", L, y(q),
             W - R, y(q));
    s += fmt(
        "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\" font-size=\"10\" fill=\"#556\">%g</text>",
        L - 4, y(q) + 3, q);
  }
  s += fmt("<text x=\"%d\" y=\"%d\" text-anchor=\"middle\" font-size=\"11\" fill=\"#334\">latency, "
           "us (log)</text>",
           (L + W - R) / 2, H - 4);
  s += fmt("<text x=\"12\" y=\"%d\" font-size=\"11\" fill=\"#334\" transform=\"rotate(-90 12 %d)\" "
           "text-anchor=\"middle\">fraction at or below</text>",
           (T + H - B) / 2, (T + H - B) / 2);
  std::string pts;
  for (size_t i = 0; i < p.cdf_us.size(); i++)
    pts += fmt("%.1f,%.1f ", xa.pos(p.cdf_us[i], L, W - R), y(p.cdf_q[i]));
  s += "<polyline class=\"cdf\" fill=\"none\" stroke=\"#2a62c9\" stroke-width=\"1.6\" points=\"" +
       pts + "\"/>";
  return s + "</svg>";
}

namespace {

const char *STYLE =
    "<style>body{font:14px/1.4 system-ui,sans-serif;margin:24px;color:#223;background:#fff}"
    "h1{font-size:20px}h2{font-size:17px;margin-top:28px}h3{font-size:15px;margin:20px 0 6px}"
    "table{border-collapse:collapse}td,th{padding:3px 10px;border-bottom:1px solid "
    "#e4e4ee;text-align:left}"
    "td.n{text-align:right;font-variant-numeric:tabular-nums}"
    ".pass{color:#18803a;font-weight:600}.fail{color:#c62828;font-weight:600}.other{color:#b26a00;"
    "font-weight:600}"
    "pre{background:#f5f5fa;padding:8px;border-radius:4px;white-space:pre-wrap;font-size:12px}"
    ".plots{display:flex;flex-wrap:wrap;gap:12px}.msg{font-family:monospace;font-size:12px}"
    "</style>";

// The result serves as a CSS class here and, after "v-", as a cell colour on the board, so a new
// value needs rules in both style sheets. Any verdict not listed, including an empty one, counts
// as "other".
const char *verdict_class(const std::string &v) {
  if (v == "pass") return "pass";
  if (v == "wrong" || v == "crash" || v == "timeout") return "fail";
  return "other";
}

std::string cell_us(const HtmlCase &c, double v) { return c.has_latency ? number(v) : "-"; }

// Each row links to the prefix plus the case index, which is the id sections() builds, so both
// must get the same prefix and the same case order.
void table(FILE *f, const HtmlServer &s, const std::string &prefix) {
  fputs("<table><tr><th>case</th><th>verdict</th><th>us/op</th><th>p50 us</th><th>p99 us</th>"
        "<th>requests/s</th><th>message</th></tr>\n",
        f);
  for (size_t i = 0; i < s.cases.size(); i++) {
    const HtmlCase &c = s.cases[i];
    // The temporary strings behind these c_str() pointers live until the end of the full
    // expression, so they are still valid while fprintf reads them.
    fprintf(f,
            "<tr><td><a href=\"#%s%zu\">%s</a></td><td class=\"%s\">%s</td><td class=\"n\">%s</td>"
            "<td class=\"n\">%s</td><td class=\"n\">%s</td><td class=\"n\">%s</td><td "
            "class=\"msg\">%s</td></tr>\n",
            prefix.c_str(), i, html(c.name).c_str(), verdict_class(c.verdict),
            html(c.verdict).c_str(), html(c.us_per_op.empty() ? "-" : c.us_per_op).c_str(),
            cell_us(c, c.latency.p50).c_str(), cell_us(c, c.latency.p99).c_str(),
            c.has_latency ? fmt("%.0f", c.latency.requests_per_s).c_str() : "-",
            html(c.message).c_str());
  }
  fputs("</table>\n", f);
}

void sections(FILE *f, const HtmlServer &s, const std::string &prefix) {
  for (size_t i = 0; i < s.cases.size(); i++) {
    const HtmlCase &c = s.cases[i];
    std::string id = prefix + std::to_string(i);
    fprintf(f, "<section class=\"case\" id=\"%s\"><h3>%s <span class=\"%s\">%s</span></h3>\n",
            id.c_str(), html(c.name).c_str(), verdict_class(c.verdict), html(c.verdict).c_str());
    if (c.has_latency)
      fprintf(f,
              "<div>latency, us: p50 %s, p90 %s, p99 %s, p99.9 %s, max %s; %.0f requests/s over "
              "%zu responses"
              "</div>\n",
              number(c.latency.p50).c_str(), number(c.latency.p90).c_str(),
              number(c.latency.p99).c_str(), number(c.latency.p999).c_str(),
              number(c.latency.max).c_str(), c.latency.requests_per_s, c.latency.count);
    // With an empty message the text begins with a newline, which HTML parsers drop right after
    // <pre>, so no blank line shows.
    if (!c.message.empty() || !c.explanation.empty()) {
      std::string text = c.message;
      for (const std::string &l : c.explanation) text += "\n" + l;
      fprintf(f, "<pre class=\"explanation\">%s</pre>\n", html(text).c_str());
    }
    // The "lat-" and "cdf-" prefixes keep the plot ids distinct from each other and from the
    // section's own id. A case without timings still gets both plots, as placeholders.
    fprintf(f, "<div class=\"plots\">%s%s</div></section>\n",
            latency_svg(c.plot, "lat-" + id).c_str(), cdf_svg(c.plot, "cdf-" + id).c_str());
  }
}

// Leaves <body> open; the caller writes the content and the closing tags.
void head(FILE *f, const std::string &title) {
  fprintf(f,
          "<!DOCTYPE html>\n<html lang=\"en\"><head><meta "
          "charset=\"utf-8\"><title>%s</title>%s</head><body>\n"
          "<h1>%s</h1>\n",
          html(title).c_str(), STYLE, html(title).c_str());
}

} // namespace

// The file stays open and belongs to the caller.
void write_html(FILE *f, const std::string &title, const HtmlServer &server) {
  head(f, title);
  if (!server.title.empty())
    fprintf(f, "<p>server: <code>%s</code></p>\n", html(server.title).c_str());
  table(f, server, "c");
  sections(f, server, "c");
  fputs("</body></html>\n", f);
}

// A cell's letter, so that the matrix reads without its colours too.
static const char *verdict_letter(const std::string &v) {
  // These are ready-made entities, so the result must be written as is; html() would turn the
  // ampersand into visible text.
  if (v == "pass") return "&#10003;";
  if (v == "wrong") return "W";
  if (v == "crash") return "C";
  if (v == "timeout") return "T";
  if (v == "bad input") return "B";
  if (v == "error") return "E";
  return "&middot;";
}

// Sections are hidden until the URL fragment names them, so clicking a cell reveals that case and
// hides the previous one without any script.
static const char *BOARD_STYLE =
    "<style>table.m td,table.m th{padding:1px 6px;height:20px;white-space:nowrap}"
    "table.m th.c{width:22px;padding:1px 2px;text-align:center;font-weight:400;color:#556}"
    "table.m td.c{width:22px;padding:0 2px;text-align:center}"
    "table.m td.c a{display:block;color:#fff;text-decoration:none;border-radius:3px;"
    "font-size:12px;line-height:18px}"
    ".v-pass{background:#2e9d4f}.v-fail{background:#d23c3c}.v-other{background:#d08a1c}"
    ".v-none{background:#c8c8d0}td.ff{max-width:420px;overflow:hidden;text-overflow:ellipsis;"
    "font-family:monospace;font-size:12px}"
    "section.case{display:none;border-top:2px solid #ccd;margin-top:16px}"
    "section.case:target{display:block}"
    ".legend{font-size:12px;color:#445;margin:8px 0}.legend span{margin-right:14px}"
    "</style>";

// Columns are matched by position: entry c of every server's cases has to be the case named by
// case_names[c]. Rows follow the order of servers, and the rank is printed as given, not computed
// here.
void write_html_board(FILE *f, const std::string &title, const std::vector<std::string> &case_names,
                      const std::vector<HtmlServer> &servers) {
  head(f, title);
  fputs(BOARD_STYLE, f);
  fputs("<table class=\"m\"><tr><th>rank</th><th>server</th><th>score</th><th>passed</th>"
        "<th>us/op</th><th>peak MB</th><th>cpu s</th>",
        f);
  for (size_t c = 0; c < case_names.size(); c++)
    fprintf(f, "<th class=\"c\" title=\"%s\">%zu</th>", html(case_names[c]).c_str(), c + 1);
  fputs("<th>first failure</th></tr>\n", f);
  for (size_t k = 0; k < servers.size(); k++) {
    const HtmlServer &s = servers[k];
    const HtmlRow &r = s.row;
    fprintf(f,
            "<tr><td class=\"n\">%d</td><td>%s</td><td class=\"n\">%s</td><td class=\"n\">%s</td>"
            "<td class=\"n\">%s</td><td class=\"n\">%s</td><td class=\"n\">%s</td>",
            r.rank, html(s.title).c_str(), html(r.score).c_str(), html(r.passed).c_str(),
            html(r.us_per_op).c_str(), html(r.peak_mb).c_str(), html(r.cpu_s).c_str());
    for (size_t c = 0; c < s.cases.size(); c++) {
      const HtmlCase &hc = s.cases[c];
      // An empty verdict means the case was not run. Its cell has no href, because the section
      // loop below skips the same cases and there would be nothing to open.
      if (hc.verdict.empty()) {
        fputs("<td class=\"c\"><a class=\"v-none\">&middot;</a></td>", f);
        continue;
      }
      // The hover text is joined raw and escaped once on output, for example "name: pass, 12
      // us/op".
      std::string tip = hc.name + ": " + hc.verdict;
      if (!hc.us_per_op.empty()) tip += ", " + hc.us_per_op + " us/op";
      fprintf(f, "<td class=\"c\"><a class=\"v-%s\" href=\"#s%zuc%zu\" title=\"%s\">%s</a></td>",
              verdict_class(hc.verdict), k, c, html(tip).c_str(), verdict_letter(hc.verdict));
    }
    // The style cuts this column off with an ellipsis, so the title attribute carries the full
    // text.
    fprintf(f, "<td class=\"ff\" title=\"%s\">%s</td></tr>\n", html(r.first_failure).c_str(),
            html(r.first_failure.empty() ? "-" : r.first_failure).c_str());
  }
  fputs("</table>\n<div class=\"legend\">", f);
  // Column headings show only numbers, counted from 1; this list ties them to the names. The ids
  // in links count from 0.
  for (size_t c = 0; c < case_names.size(); c++)
    fprintf(f, "<span>%zu&nbsp;%s</span>", c + 1, html(case_names[c]).c_str());
  fputs("</div>\n<div class=\"legend\">&#10003; pass, W wrong, C crash, T timeout, B bad input, E "
        "error, &middot; not run; a cell opens the case's explanation and plots.</div>\n",
        f);
  // A second pass over the same data, since the sections cannot stand inside the table.
  for (size_t k = 0; k < servers.size(); k++) {
    const HtmlServer &s = servers[k];
    for (size_t c = 0; c < s.cases.size(); c++) {
      const HtmlCase &hc = s.cases[c];
      if (hc.verdict.empty()) continue;
      // Must match the href written in the matrix: server 0, case 3 is s0c3 in both places.
      std::string id = fmt("s%zuc%zu", k, c);
      fprintf(f, "<section class=\"case\" id=\"%s\"><h3>%s: %s <span class=\"%s\">%s</span></h3>\n",
              id.c_str(), html(s.title).c_str(), html(hc.name).c_str(), verdict_class(hc.verdict),
              html(hc.verdict).c_str());
      if (!hc.us_per_op.empty()) fprintf(f, "<div>%s us/op</div>\n", html(hc.us_per_op).c_str());
      if (hc.has_latency)
        fprintf(f,
                "<div>latency, us: p50 %s, p90 %s, p99 %s, p99.9 %s, max %s; %.0f requests/s over "
                "%zu responses</div>\n",
                number(hc.latency.p50).c_str(), number(hc.latency.p90).c_str(),
                number(hc.latency.p99).c_str(), number(hc.latency.p999).c_str(),
                number(hc.latency.max).c_str(), hc.latency.requests_per_s, hc.latency.count);
      if (!hc.message.empty() || !hc.explanation.empty()) {
        std::string text = hc.message;
        for (const std::string &l : hc.explanation) text += "\n" + l;
        fprintf(f, "<pre class=\"explanation\">%s</pre>\n", html(text).c_str());
      }
      fprintf(f, "<div class=\"plots\">%s%s</div></section>\n",
              latency_svg(hc.plot, "lat-" + id).c_str(), cdf_svg(hc.plot, "cdf-" + id).c_str());
    }
  }
  fputs("</body></html>\n", f);
}

} // namespace kvreport
