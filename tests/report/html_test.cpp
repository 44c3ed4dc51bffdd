// html_test.cpp -- kvsuite's HTML report, rendered by a real browser:
// Debian's chromium, headless.  Every case's two plots must be in the DOM,
// and the screenshot must not be a blank page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include "test_util.h"
#include "tools_test_util.h"

namespace {

const char *chromium() {
  for (const char *p : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
    if (access(p, X_OK) == 0) return p;
  return nullptr;
}

// Headless, with a profile of its own, and nothing that reaches out.
Proc browse(const std::string &profile, const std::vector<std::string> &what) {
  std::vector<std::string> argv = {chromium(),
                                   "--headless",
                                   "--disable-gpu",
                                   "--no-first-run",
                                   "--disable-background-networking",
                                   "--disable-component-update",
                                   "--disable-sync",
                                   "--user-data-dir=" + profile};
  if (geteuid() == 0) argv.push_back("--no-sandbox"); // chromium refuses to run as root otherwise
  argv.insert(argv.end(), what.begin(), what.end());
  return run(argv, "", 90);
}

size_t count(const std::string &s, const std::string &what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) n++;
  return n;
}

} // namespace

TEST(HtmlReport, RendersEveryCasesPlotsInChromium) {
  if (!chromium())
    GTEST_SKIP() << "chromium is not installed (make deps installs it): the report is not rendered";
  TempDir d, profile;
  Proc suite = run({KVSUITE, "--judge", JUDGE, "--html", d / "r.html", CASES_DIR, "--", KVBROKEN,
                    "not-durable"});
  ASSERT_EQ(suite.exit_code(), 1) << suite.out << suite.err;
  std::string page = read_file(d / "r.html");
  // Self-contained: no script, and no address but the SVG namespace's name.
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(count(page, "http"), count(page, "xmlns=\"http://www.w3.org/2000/svg\""));

  Proc dom = browse(profile.path, {"--dump-dom", "file://" + d / "r.html"});
  ASSERT_EQ(dom.exit_code(), 0) << dom.err;
  const int cases = 8; // the judged cases of examples/cases
  // The chaos case has no flight record: its two plots are empty frames.
  EXPECT_EQ(count(dom.out, "<svg"), 2u * (cases + 1)) << dom.out.substr(0, 2000);
  for (int i = 0; i < cases; i++) {
    for (const char *kind : {"lat-c", "cdf-c"}) {
      std::string id = "id=\"" + std::string(kind) + std::to_string(i) + "\"";
      size_t at = dom.out.find(id);
      ASSERT_NE(at, std::string::npos) << id;
      // Each plot carries its line, inside its own svg element.
      size_t end = dom.out.find("</svg>", at);
      EXPECT_NE(dom.out.substr(at, end - at).find("<polyline"), std::string::npos) << id;
    }
  }
  // One mark per restart run: 01 has one, 06 all eight, 07 and 08 fail
  // right after their first.
  EXPECT_EQ(count(dom.out, "class=\"restart\""), 1u + 8 + 1 + 1);
  EXPECT_NE(dom.out.find("did not survive the restart at line 4"), std::string::npos);

  // The picture: as large as the page of an empty document, side by side,
  // it would be blank; a page of plots compresses far worse.
  write_file(d / "blank.html", "<!DOCTYPE html><html><body></body></html>\n");
  for (const char *name : {"r", "blank"}) {
    Proc shot =
        browse(profile.path, {"--window-size=1200,1600", "--screenshot=" + d / name + ".png",
                              "file://" + d / name + ".html"});
    ASSERT_EQ(shot.exit_code(), 0) << shot.err;
  }
  std::string png = read_file(d / "r.png"), blank = read_file(d / "blank.png");
  ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  ASSERT_EQ(blank.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_GT(png.size(), 10 * blank.size())
      << png.size() << " bytes against a blank page's " << blank.size();
}

// With --servers the page is a board: every server's cases, each with its
// own two plots, and no browser is needed to see that.
TEST(HtmlReport, ServersMakeABoardPage) {
  TempDir d;
  write_file(d / "servers",
             std::string("good\t") + KVSERVER + "\nforgets\t" + KVBROKEN + " not-durable\n");
  Proc suite = run({KVSUITE, "--judge", JUDGE, "--servers", d / "servers", "--filter", "0[17]-*",
                    "--html", d / "b.html", CASES_DIR});
  EXPECT_EQ(suite.exit_code(), 1) << suite.out << suite.err;
  std::string page = read_file(d / "b.html");
  for (const char *id : {"lat-s0c0", "cdf-s0c0", "lat-s0c1", "lat-s1c0", "cdf-s1c1"})
    EXPECT_NE(page.find(std::string("id=\"") + id + "\""), std::string::npos) << id;
  EXPECT_EQ(count(page, "<svg"), 8u);
  EXPECT_NE(page.find("<td>good</td>"), std::string::npos);
  EXPECT_NE(page.find("did not survive the restart at line 4"), std::string::npos);
}

// The board is a matrix first: thirty servers fit on one screen, a cell
// links to its case's section, and a section shows only as the link's
// target.  The board comes from a merge of a written board: no server runs.
TEST(HtmlReport, ThirtyServersFitOnOneScreen) {
  if (!chromium())
    GTEST_SKIP() << "chromium is not installed (make deps installs it): the board is not rendered";
  TempDir d, profile;
  Proc made = run_python(
      "import json,sys\n"
      "cases = ['%02d-case-with-a-longer-name' % i for i in range(1, 11)]\n"
      "servers = ['student-%02d' % i for i in range(1, 31)]\n"
      "res = []\n"
      "for k, s in enumerate(servers):\n"
      "  for i, c in enumerate(cases):\n"
      "    ok = (k + i) % 4 != 0\n"
      "    res.append({'server': s, 'case': c, 'verdict': 'pass' if ok else 'wrong',"
      " 'score': 100.0 if ok else 0.0, 'elapsed_us': 1000, 'us_per_op': 10.0 if ok else None,"
      " 'message': '' if ok else 'Wrong res at seq 2: expected 1, but got 0',"
      " 'verdicts': [], 'flaky': False, 'explanation': [] if ok else ['line one of why']})\n"
      "json.dump({'format': 'kvsuite board 1', 'version': 'x', 'shard': [1, 1], 'repeat': 1,"
      " 'cases': cases, 'servers': [{'name': s, 'command': ['/x/' + s], 'cannot_start': None}"
      " for s in servers], 'results': res}, open(sys.argv[1], 'w'))\n",
      d / "board.json");
  ASSERT_EQ(made.exit_code(), 0) << made.err;
  Proc merged = run({KVSUITE, "--merge", d / "board.json", "--html", d / "b.html"});
  ASSERT_EQ(merged.exit_code(), 1) << merged.out << merged.err;
  std::string page = read_file(d / "b.html");
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(count(page, "<section class=\"case\""), 300u);
  EXPECT_NE(page.find("href=\"#s29c9\""), std::string::npos);
  EXPECT_NE(page.find("line one of why"), std::string::npos);

  // The height of what the page draws: the last row of the screenshot that
  // is not all background.
  const std::string height_of =
      "import struct,sys,zlib\n"
      "b = open(sys.argv[1], 'rb').read()\n"
      "at, idat = 8, b''\n"
      "while at < len(b):\n"
      "  n, kind = struct.unpack('>I4s', b[at:at + 8])\n"
      "  body = b[at + 8:at + 8 + n]\n"
      "  if kind == b'IHDR': w, h, depth, ctype = struct.unpack('>IIBB', body[:10])\n"
      "  if kind == b'IDAT': idat += body\n"
      "  at += 12 + n\n"
      "bpp = {2: 3, 6: 4}[ctype]\n"
      "raw, stride, prev, last = zlib.decompress(idat), w * bpp, bytearray(w * bpp), 0\n"
      "for y in range(h):\n"
      "  f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + "
      "1)])\n"
      "  for x in range(stride):\n"
      "    a = line[x - bpp] if x >= bpp else 0\n"
      "    up, c = prev[x], prev[x - bpp] if x >= bpp else 0\n"
      "    if f == 1: line[x] = (line[x] + a) & 255\n"
      "    elif f == 2: line[x] = (line[x] + up) & 255\n"
      "    elif f == 3: line[x] = (line[x] + (a + up) // 2) & 255\n"
      "    elif f == 4:\n"
      "      p = a + up - c\n"
      "      pa, pb, pc = abs(p - a), abs(p - up), abs(p - c)\n"
      "      line[x] = (line[x] + (a if pa <= pb and pa <= pc else up if pb <= pc else c)) & 255\n"
      "  if any(line[x] < 240 for x in range(0, stride, bpp)): last = y + 1\n"
      "  prev = line\n"
      "print(last)\n";
  std::vector<int> heights;
  for (const char *target : {"", "#s0c0"}) {
    std::string png = d / (std::string(*target ? "open" : "board") + ".png");
    Proc shot = browse(profile.path, {"--window-size=1400,1200", "--hide-scrollbars",
                                      "--screenshot=" + png, "file://" + d / "b.html" + target});
    ASSERT_EQ(shot.exit_code(), 0) << shot.err;
    Proc h = run_python(height_of, png);
    ASSERT_EQ(h.exit_code(), 0) << h.err;
    heights.push_back(atoi(h.out.c_str()));
  }
  // Thirty rows of about 22 pixels, the header and the legend: one screen
  // of 1000 pixels holds them.
  EXPECT_GT(heights[0], 30 * 18) << heights[0];
  EXPECT_LE(heights[0], 1000) << heights[0];
  // A cell's target opens its section, plots and all, under the matrix.
  EXPECT_GT(heights[1], heights[0] + 150) << heights[1] << " against " << heights[0];
}
