// html_test.cpp -- kvsuite's HTML report, rendered by a real browser:
// Debian's chromium, headless.  Every case's two plots must be in the DOM,
// and the screenshot must not be a blank page.
#include <gtest/gtest.h>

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
  const int cases = 8; // examples/cases
  EXPECT_EQ(count(dom.out, "<svg"), 2u * cases) << dom.out.substr(0, 2000);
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
  EXPECT_NE(page.find(">good</a>"), std::string::npos);
  EXPECT_NE(page.find("did not survive the restart at line 4"), std::string::npos);
}
