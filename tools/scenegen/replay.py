"""Reruns every world generator (tools/scenegen/game*.py) on a copy of the repository's assets and
fails when any document differs from what is committed: a scene edited by hand, or a script changed
without being rerun. The test "scenegen_replay" runs it; "scenegen_replay_catches_edit" runs it with
--self-test, which edits a committed scene by hand in a copy and expects the replay to fail.

    python3 tools/scenegen/replay.py [--root DIR] [--self-test]
"""
import argparse
import difflib
import filecmp
import glob
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def generators(root):
    return sorted(glob.glob(os.path.join(root, "tools", "scenegen", "game*.py")))


def copy_tree(root, dst):
    shutil.copytree(os.path.join(root, "assets"), os.path.join(dst, "assets"))
    shutil.copytree(os.path.join(root, "tools", "scenegen"), os.path.join(dst, "tools", "scenegen"),
                    ignore=shutil.ignore_patterns("__pycache__"))


def first_difference(a, b):
    try:
        la = open(a, encoding="utf-8").read().splitlines()
        lb = open(b, encoding="utf-8").read().splitlines()
    except (OSError, UnicodeDecodeError):
        return "  (binary or unreadable)"
    diff = list(difflib.unified_diff(la, lb, "committed", "generated", n=1, lineterm=""))
    return "\n".join("  " + line for line in diff[:12])


def replay(root):
    """Returns the list of problems: documents that differ, appear or fail to generate."""
    problems = []
    gens = generators(root)
    if not gens:
        return [f"no generator under {root}/tools/scenegen"]
    with tempfile.TemporaryDirectory(prefix="scenegen-replay-") as tmp:
        copy_tree(root, tmp)
        for g in gens:
            name = os.path.basename(g)
            run = subprocess.run([sys.executable, os.path.join(tmp, "tools", "scenegen", name)], cwd=tmp,
                                 capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"{name} failed:\n{run.stderr}")
        committed = os.path.join(root, "assets")
        generated = os.path.join(tmp, "assets")
        for dirpath, _, files in os.walk(generated):
            for f in sorted(files):
                g = os.path.join(dirpath, f)
                rel = os.path.relpath(g, generated)
                c = os.path.join(committed, rel)
                if not os.path.exists(c):
                    problems.append(f"assets/{rel} is written by a generator but not committed")
                elif not filecmp.cmp(c, g, shallow=False):
                    problems.append(f"assets/{rel} differs from what its generator writes:\n{first_difference(c, g)}")
    return problems


def self_test():
    """Edits a generated scene by hand in a copy of the repository: the replay must notice."""
    with tempfile.TemporaryDirectory(prefix="scenegen-edit-") as tmp:
        copy_tree(ROOT, tmp)
        scenes = [os.path.join(tmp, "assets", "Scenes", os.path.basename(g)[:-3] + ".json") for g in generators(tmp)]
        scenes = [s for s in scenes if os.path.exists(s)]
        if not scenes:
            print("replay self-test: no generated scene to edit")
            return 1
        with open(scenes[0], encoding="utf-8") as f:
            text = f.read()
        with open(scenes[0], "w", encoding="utf-8") as f:
            f.write(text.replace('"name": "', '"name": "X', 1))
        problems = replay(tmp)
        edited = "assets/Scenes/" + os.path.basename(scenes[0])
        if any(p.startswith(edited) for p in problems):
            print(f"replay self-test: a hand edit of {edited} is caught")
            return 0
        print(f"replay self-test: a hand edit of {edited} went unnoticed: {problems}")
        return 1


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=ROOT)
    ap.add_argument("--self-test", action="store_true")
    a = ap.parse_args()
    if a.self_test:
        return self_test()
    problems = replay(a.root)
    for p in problems:
        print(p)
    print(f"scenegen replay: {len(generators(a.root))} generators, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
