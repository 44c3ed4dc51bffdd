#!/usr/bin/env python3
"""Runs every command that a doc shows and compares what it prints with
what the doc shows under it, so that a doc cannot drift from the tools.

    doc_commands.py SOURCE BUILD DOC...

The conventions are in docs/writing-docs.md.  In short: in a code block
(indented, or fenced as sh, shell, bash, console or with no language), a
line `$ CMD` is a command and `> MORE` continues it; the lines under it, up
to the next command or the end of the block, are its output as shown.  A
trailing `# exits N` expects exit status N (0 otherwise); a trailing
`# not run: REASON`, or a block whose first line is `# not run: REASON`, is
shown and not run.  In a man page the commands are the lines of the .nf
blocks of EXAMPLES, with the installed /usr/share/kvproof/ mapped to the
source tree.

Each doc runs in a scratch folder of its own, in one bash, command after
command, from where the source tree's entries, build/ (the programs, also
on PATH), kvproof/ (the folder itself) and a stand-in ./myserver and
myserver.py (the example Python server) are at hand.  Output is compared
line by line with runs of blanks as one and every number as any number; a
line `...` stands for any lines, and `...` within a line for any text.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

SHELL_LANGS = {"", "sh", "shell", "bash", "console"}
# A line that begins like this and has no placeholder is a command that
# ought to carry its `$ ` prompt (or sit in a `# not run` block).
COMMAND_START = re.compile(
    r"^(?:[A-Z_]+=\S* )*(?:build/|kvproof/build/|make\b|bash |ctest |cd |taskset |for )")
# A usage line: options in brackets or a placeholder in capitals.
PLACEHOLDER = re.compile(r"\[|\b[A-Z][A-Z_]+\b(?!=)")
NOT_RUN = re.compile(r"#\s*not run\b")
EXITS = re.compile(r"#.*\bexits (\d+)\b")
NUMBER = re.compile(r"\d+(?:\.\d+)?")


class Command:
    def __init__(self, doc, line, text):
        self.doc, self.line, self.text = doc, line, text
        self.output = []  # the lines the doc shows under it
        self.not_run = False
        self.exit = 0


def markdown_blocks(lines):
    """Yields (first line number, [lines]) for each shell code block."""
    i = 0
    prev_blank = True
    while i < len(lines):
        line = lines[i]
        fence = re.match(r"^(\s*)(```+|~~~+)\s*([\w-]*)", line)
        if fence:
            indent, mark, lang = fence.groups()
            j = i + 1
            body = []
            while j < len(lines) and not lines[j].strip().startswith(mark):
                body.append(lines[j][len(indent):] if lines[j].startswith(indent) else lines[j].lstrip())
                j += 1
            if lang.lower() in SHELL_LANGS:
                yield i + 2, body
            i = j + 1
            prev_blank = False
            continue
        if prev_blank and line.startswith("    ") and line.strip():
            j = i
            body = []
            while j < len(lines) and (lines[j].startswith("    ") or not lines[j].strip()):
                body.append(lines[j][4:])
                j += 1
            while body and not body[-1].strip():
                body.pop()
            yield i + 1, body
            i = j
            prev_blank = False
            continue
        prev_blank = not line.strip()
        i += 1


def man_blocks(lines):
    """Yields the .nf blocks of a man page's EXAMPLES, as plain text."""
    section = None
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith(".SH"):
            section = line[3:].strip().strip('"')
        elif section == "EXAMPLES" and line.startswith(".nf"):
            body = []
            j = i + 1
            while j < len(lines) and not lines[j].startswith(".fi"):
                if not lines[j].startswith("."):
                    text = lines[j].replace("\\-", "-").replace("\\e", "\\").replace("\\(aq", "'")
                    body.append(text)
                j += 1
            yield i + 2, body
            i = j
        i += 1


def commands_of(doc, source, problems):
    """The commands of one doc; lines that look like commands without a
    prompt are added to problems."""
    with open(doc, encoding="utf-8") as f:
        lines = f.read().split("\n")
    is_man = doc.endswith(".1")
    blocks = man_blocks(lines) if is_man else markdown_blocks(lines)
    rel = os.path.relpath(doc, source)
    found = []
    for first, body in blocks:
        if body and NOT_RUN.match(body[0].strip()):
            shown = next((b for b in body[1:] if b.strip()), body[0])
            c = Command(rel, first, shown.lstrip("$ "))
            c.not_run = True
            found.append(c)
            continue
        if is_man:
            # Every line is a command; a trailing backslash continues it.
            cur = None
            for k, text in enumerate(body):
                if cur is None:
                    cur = Command(rel, first + k, text)
                else:
                    cur.text += "\n" + text
                if not text.endswith("\\"):
                    found.append(cur)
                    cur = None
            continue
        if not any(b.startswith("$ ") for b in body):
            # A block with a usage line in it is a synopsis.
            if any(PLACEHOLDER.search(b) for b in body):
                continue
            for k, text in enumerate(body):
                if COMMAND_START.match(text) and not PLACEHOLDER.search(text):
                    problems.append(
                        f"{rel}:{first + k}: a command without its `$ ` prompt (or a `# not run:` block): {text}")
            continue
        cur = None
        for k, text in enumerate(body):
            if text.startswith("$ "):
                cur = Command(rel, first + k, text[2:])
                found.append(cur)
            elif cur is None:
                problems.append(f"{rel}:{first + k}: a line before the block's first `$ ` command: {text}")
            elif (text.startswith("> ") or text == ">") and not cur.output:
                cur.text += "\n" + text[2:]
            elif cur.text.endswith("\\") and not cur.output:
                cur.text += "\n" + text
            elif not text.startswith("# "):
                # A line `# ...` under a command is a note for the reader.
                cur.output.append(text)
    no_bwrap = shutil.which("bwrap") is None
    for c in found:
        last = c.text.split("\n")[-1]
        c.not_run = c.not_run or bool(NOT_RUN.search(c.text))
        # As the sandbox's own tests do: without bubblewrap, skipped.
        if no_bwrap and not c.not_run and re.search(r"--sandbox|\bkvbox\b", c.text):
            c.not_run = True
            c.text += "  (here: no bwrap, make deps installs bubblewrap)"
        m = EXITS.search(last)
        if m:
            c.exit = int(m.group(1))
        while c.output and not c.output[-1].strip():
            c.output.pop()
    return found


def norm(line):
    return NUMBER.sub("0", " ".join(line.split()))


def line_matches(shown, actual):
    if "..." in shown:
        parts = [re.escape(norm(p)) for p in shown.split("...")]
        return re.fullmatch(".*".join(parts), norm(actual)) is not None
    return norm(shown) == norm(actual)


def output_matches(shown, actual):
    """Whether the shown lines match all the actual ones, `...` lines as any."""
    memo = {}

    def go(i, j):
        if (i, j) in memo:
            return memo[(i, j)]
        if i == len(shown):
            r = j == len(actual)
        elif shown[i].strip() == "...":
            r = go(i + 1, j) or (j < len(actual) and go(i, j + 1))
        else:
            r = j < len(actual) and line_matches(shown[i], actual[j]) and go(i + 1, j + 1)
        memo[(i, j)] = r
        return r

    sys.setrecursionlimit(10000)
    return go(0, 0)


def scratch_folder(source, build):
    tmp = tempfile.mkdtemp(prefix="doc-commands.")
    for name in os.listdir(source):
        if name.startswith("build") or name == ".git":
            continue
        os.symlink(os.path.join(source, name), os.path.join(tmp, name))
    os.symlink(build, os.path.join(tmp, "build"))
    os.symlink(tmp, os.path.join(tmp, "kvproof"))
    share = os.path.join(tmp, "share", "kvproof")
    os.makedirs(share)
    os.symlink(os.path.join(source, "examples"), os.path.join(share, "examples"))
    mini = os.path.join(source, "examples", "servers", "kvmini.py")
    shutil.copy(mini, os.path.join(tmp, "myserver.py"))
    with open(os.path.join(tmp, "myserver"), "w") as f:
        f.write(f'#!/bin/sh\n# Stands for the reader\'s own server.\nexec python3 "{mini}" "$@"\n')
    os.chmod(os.path.join(tmp, "myserver"), 0o755)
    return tmp


def run_doc(cmds, source, build, timeout):
    """Runs the commands of one doc in one bash; returns the failures."""
    tmp = scratch_folder(source, build)
    out = tempfile.mkdtemp(prefix="doc-commands-out.")
    try:
        script = ["set +e", f"cd '{tmp}'"]
        run = [c for c in cmds if not c.not_run]
        for n, c in enumerate(run):
            text = c.text.replace("/usr/share/kvproof/", tmp + "/share/kvproof/")
            script.append(f"{{\n{text}\n}} >'{out}/{n}' 2>&1 </dev/null; echo $? >'{out}/{n}.status'")
        env = dict(os.environ)
        env["PATH"] = build + os.pathsep + env.get("PATH", "")
        env["TMPDIR"] = os.path.join(tmp, "tmp")
        os.mkdir(env["TMPDIR"])
        for k in list(env):
            if k.startswith("KVPROOF_") or k == "PYTHONUNBUFFERED":
                del env[k]
        # A loaded machine must not turn a pass into a timeout.
        env["KVPROOF_TIME_LIMIT"] = "120"
        failures = []
        try:
            subprocess.run(["bash", "-c", "\n".join(script)], env=env, cwd=tmp, timeout=timeout,
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except subprocess.TimeoutExpired:
            failures.append(f"the commands took over {timeout} s")
        for n, c in enumerate(run):
            where = f"{c.doc}:{c.line}: $ {c.text}"
            try:
                with open(f"{out}/{n}.status") as f:
                    status = int(f.read())
                with open(f"{out}/{n}", encoding="utf-8", errors="replace") as f:
                    actual = f.read().split("\n")
            except (OSError, ValueError):
                failures.append(f"{where}\n  did not finish")
                break
            if actual and actual[-1] == "":
                actual.pop()
            shown = "\n".join("  | " + a for a in actual[:60])
            if status != c.exit:
                failures.append(f"{where}\n  exited with {status}, not {c.exit}; it printed:\n{shown}")
            elif c.output and not output_matches(c.output, actual):
                want = "\n".join("  | " + a for a in c.output)
                failures.append(f"{where}\n  the doc shows:\n{want}\n  it printed:\n{shown}")
        return failures
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
        shutil.rmtree(out, ignore_errors=True)


def main():
    if len(sys.argv) < 4:
        print("usage: doc_commands.py SOURCE BUILD DOC...", file=sys.stderr)
        return 2
    source = os.path.realpath(sys.argv[1])
    build = os.path.realpath(sys.argv[2])
    ok = True
    for doc in sys.argv[3:]:
        doc = os.path.join(source, doc) if not os.path.isabs(doc) else doc
        problems = []
        cmds = commands_of(doc, source, problems)
        failures = problems + run_doc(cmds, source, build, 240)
        rel = os.path.relpath(doc, source)
        ran = sum(1 for c in cmds if not c.not_run)
        print(f"{rel}: {ran} commands run, {len(cmds) - ran} marked not run")
        for c in cmds:
            if c.not_run:
                print(f"  not run: {c.doc}:{c.line}: {c.text.splitlines()[0]}")
        for f in failures:
            print("FAIL: " + f)
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
