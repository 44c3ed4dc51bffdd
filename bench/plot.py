#!/usr/bin/env python3
"""bench/plot.py KEYS_TSV OUT_SVG -- draws us/op against keys in the store as an SVG.

KEYS_TSV has a header line, then "series<TAB>keys<TAB>us_per_op" lines, as
bench/kvserver/run.sh writes them.  Both axes are logarithmic.  The
picture is plain SVG written here, so nothing beyond python3 is needed.
"""
import math
import sys

COLOURS = {
    "kvserver durable": "#c0392b",
    "floor durable": "#e59866",
    "kvserver plain": "#1f618d",
    "floor plain": "#85c1e9",
}
DASHED = {"floor durable", "floor plain"}


def read(path):
    series = {}
    with open(path) as f:
        next(f)
        for line in f:
            name, keys, us = line.rstrip("\n").split("\t")
            if us:
                series.setdefault(name, []).append((int(keys), float(us)))
    return series


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: plot.py KEYS_TSV OUT_SVG")
    series = read(sys.argv[1])
    points = [p for s in series.values() for p in s]
    if not points:
        sys.exit("plot.py: no points in " + sys.argv[1])
    w, h, left, right, top, bottom = 720, 440, 70, 190, 40, 60
    kx = [math.log10(k) for k, _ in points]
    x0, x1 = math.floor(min(kx)), math.ceil(max(kx))
    if x1 == x0:
        x1 = x0 + 1
    y_lo = math.floor(math.log10(min(u for _, u in points)) * 2) / 2
    y_hi = math.ceil(math.log10(max(u for _, u in points)) * 2) / 2
    if y_hi == y_lo:
        y_hi = y_lo + 0.5

    def px(k):
        return left + (math.log10(k) - x0) / (x1 - x0) * (w - left - right)

    def py(u):
        return h - bottom - (math.log10(u) - y_lo) / (y_hi - y_lo) * (h - top - bottom)

    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
           'font-family="sans-serif" font-size="12">' % (w, h),
           '<rect width="100%" height="100%" fill="white"/>',
           '<text x="%d" y="22" font-size="14">kvserver and its floors: us per request '
           'against keys in the store</text>' % left]
    for e in range(x0, x1 + 1):
        x = px(10 ** e)
        out.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="#ddd"/>' % (x, top, x, h - bottom))
        out.append('<text x="%.1f" y="%d" text-anchor="middle">%s</text>' % (x, h - bottom + 18, format(10 ** e, ",")))
    ticks = []
    for e in range(int(math.floor(y_lo)), int(math.ceil(y_hi)) + 1):
        for m in (1, 2, 5):
            v = m * 10 ** e
            if 10 ** y_lo <= v <= 10 ** y_hi:
                ticks.append(v)
    for v in ticks:
        y = py(v)
        out.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="#ddd"/>' % (left, y, w - right, y))
        out.append('<text x="%d" y="%.1f" text-anchor="end">%g</text>' % (left - 6, y + 4, v))
    out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="#444"/>'
               % (left, top, w - left - right, h - top - bottom))
    out.append('<text x="%d" y="%d" text-anchor="middle">keys in the store (log scale)</text>'
               % ((left + w - right) // 2, h - 18))
    out.append('<text transform="translate(18,%d) rotate(-90)" text-anchor="middle">us/op (log scale)</text>'
               % ((top + h - bottom) // 2))
    order = [s for s in COLOURS if s in series] + sorted(s for s in series if s not in COLOURS)
    for i, name in enumerate(order):
        pts = sorted(series[name])
        colour = COLOURS.get(name, "#555")
        dash = ' stroke-dasharray="6,4"' if name in DASHED else ""
        path = " ".join("%.1f,%.1f" % (px(k), py(u)) for k, u in pts)
        out.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="2"%s/>' % (path, colour, dash))
        for k, u in pts:
            out.append('<circle cx="%.1f" cy="%.1f" r="3" fill="%s"><title>%s, %s keys: %g us/op</title></circle>'
                       % (px(k), py(u), colour, name, format(k, ","), u))
        ly = top + 10 + i * 20
        out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="2"%s/>'
                   % (w - right + 12, ly, w - right + 40, ly, colour, dash))
        out.append('<text x="%d" y="%d">%s</text>' % (w - right + 46, ly + 4, name))
    out.append("</svg>")
    with open(sys.argv[2], "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
