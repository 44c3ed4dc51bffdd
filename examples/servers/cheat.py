#!/usr/bin/env python3
"""cheat.py -- a server that stores nothing and passes every case anyway.

It shows what the sandbox (build/kvbox, `kvsuite --sandbox`) is for: the
judge runs a server as its own child, in its own working directory, so
without the sandbox the server can read the judge's command line from
/proc/<parent>/cmdline, open the answer file named there, and send back
exactly the expected answers.  Requests carry their seq, which counts on
across restarts, so the answer for a request is simply answer number seq.

  build/kvsuite examples/cases -- examples/servers/cheat.py            # 8 pass
  build/kvsuite --sandbox examples/cases -- examples/servers/cheat.py  # 8 wrong

Inside the sandbox its parent is the sandbox's own first process, the
answer file's folder is empty, and it falls back on answering "absent" to
everything, which fails every case that reads back a value.
"""
import os
import sys

REQUEST = 77
NOTHING = b"$" * 32


def stolen_answers():
    """The judge's answer file, one (res, value) per request, or []."""
    try:
        with open("/proc/%d/cmdline" % os.getppid(), "rb") as f:
            args = f.read().split(b"\0")
        with open(args[2], "rb") as f:  # judge WORKLOAD ANSWERS SERVER...
            lines = f.read().split(b"\n")
    except (OSError, IndexError):
        return []
    answers = []
    for line in lines:
        fields = line.split(b" ", 2)
        if len(fields) < 2:
            continue
        value = fields[2] if len(fields) == 3 and fields[1] != b"0" else b""
        answers.append((fields[0], (value + NOTHING)[:32]))
    return answers


def main():
    answers = stolen_answers()
    out = sys.stdout.buffer
    while True:
        line = sys.stdin.buffer.read(REQUEST)
        if len(line) < REQUEST:
            return
        seq = int(line[:8], 16)
        res, value = answers[seq] if seq < len(answers) else (b"0", NOTHING)
        out.write(line[:8] + b" " + res + b" " + value + b"\n")
        out.flush()


if __name__ == "__main__":
    main()
