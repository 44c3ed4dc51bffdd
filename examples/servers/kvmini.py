#!/usr/bin/env python3
"""kvmini.py -- a minimal correct key-value server for the judge, in Python.

The judge starts it as `kvmini.py MODE` (MODE "1" durable, "0" plain; always
the last argument) and talks to it over standard input and output in
fixed-width lines:

  request  (77 bytes): seq(8 hex) ' ' op ' ' key(32) ' ' value(32) '\\n'
  response (44 bytes): seq(8 hex) ' ' res ' ' value(32) '\\n'

Keys and values are padded with '$' to 32 bytes; a response with nothing to
report carries 32 '$'.  res is 1 when the key was present (always 1 for C).
Each response is flushed at once, and in durable mode every change is on
file before its response goes out, since the judge kills the server at its
restart points.
"""
import os
import sys

REQUEST = 77
NOTHING = b"$" * 32


def apply(store, line):
    """Carries out one request line; returns (res, value)."""
    op, key, value = line[9:10], line[11:43], line[44:76]
    if op == b"S":
        old = store.get(key)
        store[key] = value
        return (1, old) if old is not None else (0, NOTHING)
    if op == b"G":
        old = store.get(key)
        return (1, old) if old is not None else (0, NOTHING)
    if op == b"D":
        old = store.pop(key, None)
        return (1, old) if old is not None else (0, NOTHING)
    if op == b"C":
        store.clear()
        return (1, NOTHING)
    return (0, NOTHING)


def read_line(stream):
    """Exactly one request line, or None at the end of input."""
    data = stream.read(REQUEST)
    return data if data is not None and len(data) == REQUEST else None


def main():
    durable = len(sys.argv) > 1 and sys.argv[-1].lstrip("-").isdigit() and int(sys.argv[-1]) != 0
    store = {}
    log = None
    if durable:
        # Replay what earlier servers of this run logged, then append to it.
        if os.path.exists("kv-ox.dat"):
            whole = 0
            with open("kv-ox.dat", "rb") as old:
                while (line := read_line(old)) is not None:
                    apply(store, line)
                    whole += 1
            # A kill inside a write that crosses a page boundary leaves the
            # last line short: cut it off, or the lines appended after it
            # would be read out of step.
            os.truncate("kv-ox.dat", whole * REQUEST)
        log = open("kv-ox.dat", "ab")

    stdin, stdout = sys.stdin.buffer, sys.stdout.buffer
    while (line := read_line(stdin)) is not None:
        if log is not None and line[9:10] != b"G":
            log.write(line)
            log.flush()
        res, value = apply(store, line)
        stdout.write(line[0:8] + b" " + str(res).encode() + b" " + value + b"\n")
        stdout.flush()


if __name__ == "__main__":
    main()
