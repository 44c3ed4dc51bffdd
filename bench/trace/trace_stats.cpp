// trace_stats.cpp -- loads a flight record as kvsuite does and prints how
// long each step took, with the latency it found.  With --from-file it
// reads the latency alone straight from the file instead, as kvsuite does
// for a passing case without --html.
//
//   trace_stats [--from-file] TRACE
#include <chrono>
#include <cstdio>
#include <cstring>

#include "report.h"

static double ms_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// The figures kvsuite prints of a latency, in its --json precision.
static void print_figures(const kvreport::Latency &l) {
  printf("responses %zu p50 %.3f p90 %.3f p99 %.3f p999 %.3f max %.3f requests_per_s %.1f\n",
         l.count, l.p50, l.p90, l.p99, l.p999, l.max, l.requests_per_s);
}

int main(int argc, char **argv) {
  bool from_file = argc == 3 && strcmp(argv[1], "--from-file") == 0;
  if (argc != 2 && !from_file) {
    fprintf(stderr, "usage: trace_stats [--from-file] TRACE\n");
    return 2;
  }
  const char *path = argv[argc - 1];
  std::string error;
  auto t0 = std::chrono::steady_clock::now();
  if (from_file) {
    kvreport::Latency l;
    if (!kvreport::latency_of_file(path, &l, &error)) {
      fprintf(stderr, "trace_stats: %s\n", error.c_str());
      return 1;
    }
    printf("file_ms %.1f ", ms_since(t0));
    print_figures(l);
    return 0;
  }
  kvreport::Trace t;
  if (!kvreport::read_trace(path, &t, &error)) {
    fprintf(stderr, "trace_stats: %s\n", error.c_str());
    return 1;
  }
  double load = ms_since(t0);
  auto t1 = std::chrono::steady_clock::now();
  kvreport::Framing f = kvreport::frame_responses(t);
  kvreport::Latency l = kvreport::latency_of(t, f);
  double stats = ms_since(t1);
  auto t2 = std::chrono::steady_clock::now();
  kvreport::PlotData p = kvreport::plot_data_of(t, f);
  double plot = ms_since(t2);
  printf("requests %zu bins %zu load_ms %.1f latency_ms %.1f plot_ms %.1f ", t.send_ns.size(),
         p.bin_p50_us.size(), load, stats, plot);
  print_figures(l);
  return 0;
}
