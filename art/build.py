#!/usr/bin/python3
"""Makes the game's models, levels, pictures and sounds: build.py OUT_DIR [JOB_FILTER].

A recipe is any module under art/ with a top-level function `jobs()`, which returns {name: function(out: Path)}. Each
function writes its files below `out`. A job runs again only when its module, or one that it imports, has changed; results
are kept in the user's cache folder under a hash of those sources, so other build folders only copy them.
"""

import ast
import fcntl
import functools
import hashlib
import importlib
import json
import multiprocessing
import os
import shutil
import sys
import time
from pathlib import Path
from typing import NamedTuple

ART = Path(__file__).resolve().parent
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "ostra" / "art"
CACHE_LIFETIME_SECONDS = 7 * 24 * 3600
MANIFEST = ".manifest.json"


class Job(NamedTuple):
    module: str
    name: str
    key: str

    def __str__(self):
        return f"{self.module}:{self.name}"


@functools.cache
def sources():
    """Every module under art/, by its dotted name."""
    paths = {path.relative_to(ART).with_suffix(""): path for path in sorted(ART.rglob("*.py"))}
    return {".".join(name.parts).removesuffix(".__init__"): path for name, path in paths.items()}


@functools.cache
def syntax(module):
    return ast.parse(sources()[module].read_bytes(), sources()[module])


@functools.cache
def imports(module):
    """The modules under art/ that importing `module` runs directly, its own package included."""
    package = sources()[module].relative_to(ART).parent.parts
    names = {".".join(package)}
    for node in ast.walk(syntax(module)):
        if isinstance(node, ast.Import):
            names.update(alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom):
            parents = package[: len(package) + 1 - node.level] if node.level else ()
            origin = ".".join(filter(None, (*parents, node.module)))
            names.update([origin], (f"{origin}.{alias.name}" for alias in node.names))
    return names & sources().keys()


def dependencies(module):
    found, pending = set(), {module}
    while pending:
        found |= pending
        pending = set().union(*map(imports, pending)) - found
    return found


def digest(modules, salt=""):
    result = hashlib.sha256(salt.encode())
    for module in sorted(modules):
        result.update(module.encode() + b"\0" + sources()[module].read_bytes())
    return result.hexdigest()[:32]


def discover():
    for module in sources():
        if any(isinstance(node, ast.FunctionDef) and node.name == "jobs" for node in syntax(module).body):
            for name in importlib.import_module(module).jobs():
                yield Job(module, name, digest(dependencies(module), salt=f"{module}:{name}"))


def make(job):
    """Brings the job's files into the cache. The lock lets builds that run side by side share the work."""
    entry = CACHE / job.key
    entry.mkdir(parents=True, exist_ok=True)
    with open(entry / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        os.utime(entry)
        if not (entry / "files").exists():
            started = time.monotonic()
            draft = entry / "draft"
            shutil.rmtree(draft, ignore_errors=True)
            draft.mkdir()
            importlib.import_module(job.module).jobs()[job.name](draft)
            draft.rename(entry / "files")
            print(f"art: {job} ({time.monotonic() - started:.1f} s)", flush=True)
    return job


def install(job, out):
    files = CACHE / job.key / "files"
    shutil.copytree(files, out, dirs_exist_ok=True)
    return sorted(str(path.relative_to(files)) for path in files.rglob("*") if path.is_file())


def prune_cache():
    for entry in CACHE.glob("*"):
        if time.time() - entry.stat().st_mtime > CACHE_LIFETIME_SECONDS:
            shutil.rmtree(entry, ignore_errors=True)


def read_manifest(out):
    """What the last build left in `out`: the hash of all sources, and the files of each job that are still complete."""
    try:
        manifest = json.loads((out / MANIFEST).read_text())
    except (OSError, ValueError):
        return None, {}
    intact = {key: files for key, files in manifest["jobs"].items() if all((out / file).exists() for file in files)}
    return manifest["sources"] if intact == manifest["jobs"] else None, intact


def build(out, job_filter=""):
    current_sources = digest(sources(), salt=job_filter)
    built_sources, built = read_manifest(out)
    if built_sources == current_sources:
        return

    wanted = [job for job in discover() if job_filter in str(job)]
    kept = {job.key: built[job.key] for job in wanted if job.key in built}
    out.mkdir(parents=True, exist_ok=True)
    with multiprocessing.Pool() as pool:
        for job in pool.imap_unordered(make, [job for job in wanted if job.key not in kept]):
            kept[job.key] = install(job, out)

    for stale in set().union(*built.values()) - set().union(*kept.values()):
        (out / stale).unlink()
    (out / MANIFEST).write_text(json.dumps({"sources": current_sources, "jobs": kept}, indent=1, sort_keys=True))
    prune_cache()


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    sys.dont_write_bytecode = True
    os.environ["OPENBLAS_NUM_THREADS"] = "1"  # The jobs already fill every core.
    build(Path(sys.argv[1]), *sys.argv[2:])
