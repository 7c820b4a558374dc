#!/usr/bin/env python3
"""Throughput, CPU time and peak memory of tulvio-convert against heif-convert run once per file
and against libheif's plain decode.

Makes a set of 12-megapixel photos with heif-enc and, given --grid-maker, a set of grid photos
as phones write them (both cached between runs). Converts each set with tulvio-convert (one
batch, one list file), with heif-convert (one process per file, one after the other, as a
simple script would) and decodes it with heif-decode-only, several times, and prints the
medians.
"""

import argparse
import math
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

WIDTH, HEIGHT = 4032, 3024  # a 12 MP phone photo
DECODED_BYTES = WIDTH * HEIGHT * 3  # one picture as 8-bit RGB


def write_photo_ppm(path, seed):
    """A smooth, slightly noisy picture: compresses like a photo, not like noise or a flat
    colour. Pure Python, about three seconds."""
    rnd = random.Random(seed)
    clamp = bytes(max(0, min(255, v - 256)) for v in range(1024))
    phase = rnd.uniform(0, 6.28)
    rx = [int(300 + 80 * math.sin(x / 150.0 + phase)) for x in range(WIDTH)]
    gx = [int(60 * math.sin(x / (200.0 + 20 * seed))) for x in range(WIDTH)]
    bx = [int(50 * math.cos(x / 211.0 - phase)) for x in range(WIDTH)]
    noise = [rnd.randrange(-22, 23) for _ in range(2 * WIDTH + 64)]
    with open(path, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (WIDTH, HEIGHT))
        for y in range(HEIGHT):
            ry = int(40 * math.cos(y / 120.0 + phase))
            gy = int(384 + 60 * math.sin(y / 97.0))
            by = int(384 + 50 * math.sin(y / (180.0 + 10 * seed)))
            start = (y * 131) % 64
            n = noise[start:start + WIDTH]
            row = bytearray(WIDTH * 3)
            row[0::3] = bytes(clamp[rx[x] + ry + n[x]] for x in range(WIDTH))
            row[1::3] = bytes(clamp[gx[x] + gy - n[x]] for x in range(WIDTH))
            row[2::3] = bytes(clamp[bx[x] + by + n[x]] for x in range(WIDTH))
            out.write(row)


def make_photo(folder, index):
    """photo-N.heic with Exif (date, orientation) like a phone's, via JPEG and heif-enc."""
    heic = folder / f"photo-{index}.heic"
    if heic.exists():
        return heic
    ppm = folder / f"photo-{index}.ppm"
    jpeg = folder / f"photo-{index}.jpg"
    write_photo_ppm(ppm, index)
    with open(jpeg, "wb") as out:
        subprocess.run(["cjpeg", "-quality", "95", str(ppm)], stdout=out, check=True)
    subprocess.run(["exiftool", "-q", "-overwrite_original", "-Make=Bench", "-Orientation#=1",
                    f"-DateTimeOriginal=2024:06:0{1 + index % 9} 12:00:00", str(jpeg)], check=True)
    partial = folder / f"photo-{index}.partial.heic"
    subprocess.run(["heif-enc", "-q", "50", str(jpeg), "-o", str(partial)], check=True,
                    stdout=subprocess.DEVNULL)
    partial.rename(heic)
    ppm.unlink()
    jpeg.unlink()
    return heic


def make_grid_photo(folder, index, grid_maker):
    """photo-N.heic as phones write it: 512x512 tiles in a grid, turned by irot, with Exif and
    an ICC profile, made by the tests' grid writer."""
    heic = folder / f"photo-{index}.heic"
    if heic.exists():
        return heic
    ppm = folder / f"photo-{index}.ppm"
    write_photo_ppm(ppm, index)
    partial = folder / f"photo-{index}.partial.heic"
    subprocess.run([str(grid_maker), str(ppm), str(partial)], check=True)
    partial.rename(heic)
    ppm.unlink()
    return heic


def make_photos(folder, count, make=make_photo, kind="photos"):
    folder.mkdir(parents=True, exist_ok=True)
    missing = [i for i in range(count) if not (folder / f"photo-{i}.heic").exists()]
    if missing:
        print(f"making {len(missing)} {kind} of {WIDTH}x{HEIGHT} "
              f"(once; cached in {folder}) ...", flush=True)
    threads = []
    for chunk in (missing[0::2], missing[1::2]):
        thread = threading.Thread(target=lambda c=chunk: [make(folder, i) for i in c])
        thread.start()
        threads.append(thread)
    for thread in threads:
        thread.join()
    return [folder / f"photo-{i}.heic" for i in range(count)]


def process_tree_peak(root_pid, stop, peaks):
    """Keeps, for every process of the tree, the largest VmHWM (peak resident memory) seen.
    Their sum bounds the simultaneous peak of the whole tree from above."""
    def children(pid):
        found = []
        try:
            for task in os.listdir(f"/proc/{pid}/task"):
                with open(f"/proc/{pid}/task/{task}/children") as f:
                    found += [int(p) for p in f.read().split()]
        except OSError:
            pass
        return found

    while not stop.is_set():
        pending = [root_pid]
        while pending:
            pid = pending.pop()
            try:
                with open(f"/proc/{pid}/status") as f:
                    for line in f:
                        if line.startswith("VmHWM:"):
                            peaks[pid] = max(peaks.get(pid, 0), int(line.split()[1]) * 1024)
            except OSError:
                continue
            pending += children(pid)
        stop.wait(0.02)


def wait_with_usage(proc):
    """Exit status and CPU seconds (user + system) of a process and everything it waited for:
    a figure that other work on the machine does not inflate."""
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    return proc.returncode, usage.ru_utime + usage.ru_stime


def run_tulvio(worker, photos, out_dir, quality, env_extra):
    out_dir.mkdir()
    records = [f"{p}\t{out_dir / (p.stem + '.jpg')}" for p in photos]
    listing = out_dir.parent / f"{out_dir.name}.list.txt"
    listing.write_bytes(("\ufeff" + "\r\n".join(records)).encode("utf-8"))
    env = dict(os.environ, **env_extra)
    peaks, stop = {}, threading.Event()
    start = time.perf_counter()
    proc = subprocess.Popen([str(worker), str(listing), str(quality)], stdout=subprocess.PIPE,
                            env=env)
    watcher = threading.Thread(target=process_tree_peak, args=(proc.pid, stop, peaks))
    watcher.start()
    output = proc.stdout.read().decode()
    status, usage = wait_with_usage(proc)
    elapsed = time.perf_counter() - start
    stop.set()
    watcher.join()
    failures = [line for line in output.splitlines() if not line.startswith("OK|")]
    if status != 0 or failures or len(output.splitlines()) != len(photos):
        sys.exit(f"tulvio-convert failed: {failures[:3]}")
    return elapsed, sum(peaks.values()), usage


def run_heif_convert(photos, out_dir, quality):
    out_dir.mkdir()
    elapsed, peak, cpu = 0.0, 0, 0.0
    for photo in photos:
        peaks, stop = {}, threading.Event()
        start = time.perf_counter()
        proc = subprocess.Popen(["heif-convert", "-q", str(quality), str(photo),
                                 str(out_dir / (photo.stem + ".jpg"))], stdout=subprocess.DEVNULL)
        watcher = threading.Thread(target=process_tree_peak, args=(proc.pid, stop, peaks))
        watcher.start()
        status, usage = wait_with_usage(proc)
        elapsed += time.perf_counter() - start
        cpu += usage
        stop.set()
        watcher.join()
        if status != 0:
            sys.exit(f"heif-convert failed on {photo}")
        peak = max(peak, sum(peaks.values()))
    return elapsed, peak, cpu


def run_decode_only(decoder, photos, out_dir):
    """libheif's plain decode of every photo, one after the other in one process."""
    peaks, stop = {}, threading.Event()
    start = time.perf_counter()
    proc = subprocess.Popen([str(decoder)] + [str(p) for p in photos])
    watcher = threading.Thread(target=process_tree_peak, args=(proc.pid, stop, peaks))
    watcher.start()
    status, usage = wait_with_usage(proc)
    elapsed = time.perf_counter() - start
    stop.set()
    watcher.join()
    if status != 0:
        sys.exit("heif-decode-only failed")
    return elapsed, sum(peaks.values()), usage


def measure(title, photos, contestants, runs):
    """Runs every contestant on `photos` `runs` times; returns the medians of time and CPU per
    photo, and the largest peak memory, by contestant."""
    times = {name: [] for name in contestants}
    cpu = {name: [] for name in contestants}
    peaks = {name: 0 for name in contestants}
    for run in range(runs):
        for name, contestant in contestants.items():
            work = Path(tempfile.mkdtemp(prefix="tulvio-bench-out-"))
            try:
                elapsed, peak, cpu_seconds = contestant(photos, work / "out")
            finally:
                shutil.rmtree(work, ignore_errors=True)
            times[name].append(elapsed)
            cpu[name].append(cpu_seconds)
            peaks[name] = max(peaks[name], peak)
        print(f"{title}, run {run + 1}/{runs}: " +
              ", ".join(f"{n} {times[n][-1]:.2f} s" for n in contestants), flush=True)
    rate = {name: len(photos) / statistics.median(t) for name, t in times.items()}
    cpu_per_photo = {name: statistics.median(c) / len(photos) for name, c in cpu.items()}
    return rate, cpu_per_photo, peaks


def report(title, photos, results, jobs, runs, quality):
    rate, cpu_per_photo, peaks = results
    mb = 1024 * 1024
    print()
    print(f"{title}: {len(photos)} photos of {WIDTH}x{HEIGHT}, quality {quality}, {jobs} "
          f"converting processes, {os.cpu_count()} cores, median of {runs} runs, "
          f"load average now {os.getloadavg()[0]:.1f}")
    for name in rate:
        print(f"  {name:24s} {rate[name]:6.2f} images/s   {cpu_per_photo[name]:5.2f} CPU s/image"
              f"   peak memory {peaks[name] / mb:6.0f} MB")
    print(f"  throughput tulvio-convert / heif-convert per file: "
          f"{rate['tulvio-convert'] / rate['heif-convert per file']:.2f}x (target >= 3.3x)")
    print(f"  CPU per photo tulvio-convert / decode only: "
          f"{cpu_per_photo['tulvio-convert'] / cpu_per_photo['decode only']:.2f}x"
          f" (target <= 0.70x)")
    budget = 2 * DECODED_BYTES * jobs + 100 * mb
    print(f"  tulvio-convert peak memory {peaks['tulvio-convert'] / mb:.0f} MB, budget "
          f"2 x ({DECODED_BYTES / mb:.0f} MB x {jobs}) + 100 MB = {budget / mb:.0f} MB")
    if "tulvio-convert via RGB" in rate:
        print(f"  planes instead of RGB: "
              f"{rate['tulvio-convert'] / rate['tulvio-convert via RGB']:.2f}x throughput, "
              f"{(peaks['tulvio-convert via RGB'] - peaks['tulvio-convert']) / mb:.0f} MB"
              f" less peak memory")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--worker", required=True, help="path of tulvio-convert")
    parser.add_argument("--decoder", required=True, help="path of heif-decode-only")
    parser.add_argument("--grid-maker", help="path of make-grid-photo; adds the grid photo set")
    parser.add_argument("--photos", type=int, default=8)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--quality", type=int, default=85)
    parser.add_argument("--jobs", type=int, default=0,
                        help="converting processes (default: tulvio-convert's own, one per core)")
    parser.add_argument("--cache", default=os.path.join(tempfile.gettempdir(), "tulvio-bench-12mp"))
    args = parser.parse_args()

    jobs = args.jobs or len(os.sched_getaffinity(0))
    env = {"TULVIO_CONVERT_JOBS": str(jobs)}
    contestants = {
        "tulvio-convert": lambda p, d: run_tulvio(args.worker, p, d, args.quality, env),
        "tulvio-convert via RGB": lambda p, d: run_tulvio(
            args.worker, p, d, args.quality, dict(env, TULVIO_CONVERT_VIA_RGB="1")),
        "heif-convert per file": lambda p, d: run_heif_convert(p, d, args.quality),
        "decode only": lambda p, d: run_decode_only(args.decoder, p, d),
    }
    print(f"load average before the runs: {os.getloadavg()[0]:.1f}", flush=True)
    photos = make_photos(Path(args.cache), args.photos)
    results = measure("single pictures", photos, contestants, args.runs)
    report("Single pictures (heif-enc)", photos, results, jobs, args.runs, args.quality)

    if args.grid_maker:
        grids = make_photos(Path(args.cache + "-grid"), args.photos,
                            lambda f, i: make_grid_photo(f, i, args.grid_maker), "grid photos")
        del contestants["tulvio-convert via RGB"]
        results = measure("grid photos", grids, contestants, args.runs)
        report("Grid photos (512x512 tiles, turned, Exif and ICC)", grids, results, jobs,
               args.runs, args.quality)
        # One photo left for several cores: its tiles are decoded on all of them.
        alone = {
            "tulvio-convert": contestants["tulvio-convert"],
            "tulvio-convert, 1 process": lambda p, d: run_tulvio(
                args.worker, p, d, args.quality, {"TULVIO_CONVERT_JOBS": "1"}),
        }
        rate, _, _ = measure("one grid photo", grids[:1], alone, args.runs)
        print()
        print(f"One grid photo alone: {1 / rate['tulvio-convert']:.2f} s with {jobs} processes, "
              f"{1 / rate['tulvio-convert, 1 process']:.2f} s with one (median of {args.runs})")


if __name__ == "__main__":
    main()
