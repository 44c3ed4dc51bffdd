// trace_stats.cpp -- loads a flight record as kvsuite does and prints how
// long each step took, with the latency it found.
//
//   trace_stats TRACE
#include <chrono>
#include <cstdio>

#include "report.h"

static double ms_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: trace_stats TRACE\n");
    return 2;
  }
  auto t0 = std::chrono::steady_clock::now();
  kvreport::Trace t;
  std::string error;
  if (!kvreport::read_trace(argv[1], &t, &error)) {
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
  printf("requests %zu responses %zu load_ms %.1f latency_ms %.1f plot_ms %.1f p50 %.2f p99 %.2f "
         "max %.2f "
         "bins %zu\n",
         t.send_ns.size(), l.count, load, stats, plot, l.p50, l.p99, l.max, p.bin_p50_us.size());
  return 0;
}
