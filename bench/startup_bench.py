#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's start, two builds side by side, in headless Chromium.

    startup_bench.py [--runs N] [--lighthouse CLI] NAME=PAGE ...

For each assembled page: the time from navigation to the end of the first
animation frame that drew, with SwiftShader and with Mesa, as medians over
runs taken in turn, each in a browser just started (its GPU process still
starting) and in one already open (as when the page is opened in a browser
in use; it has shown a blank page for a second first); with --lighthouse, also Lighthouse's mobile performance
score, total blocking time and time to interactive, the page served from
127.0.0.1 to Chromium on Mesa.
Prints Markdown. Run by bench/startup.sh.
"""

import argparse
import functools
import http.server
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))

from browser import Browser, find_chromium  # noqa: E402

RENDERERS = {
    "SwiftShader": ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
    "Mesa (gl-egl)": ["--use-angle=gl-egl", "--ignore-gpu-blocklist"],
}

# Notes when the first animation frame that drew ends, in milliseconds since
# navigation.
PRELUDE = """
window.firstFrameEnd = null;
window.drew = false;
const drawArrays = WebGL2RenderingContext.prototype.drawArrays;
WebGL2RenderingContext.prototype.drawArrays = function (...args) {
  window.drew = true;
  return drawArrays.apply(this, args);
};
const request = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = function (callback) {
  return request(function (time) {
    callback(time);
    if (window.drew && window.firstFrameEnd === null) window.firstFrameEnd = performance.now();
  });
};
"""

# How long the browser already open has shown a blank page.
SETTLE_S = 1.0


def first_frame_ms(page, flags, already_open):
    with Browser(1000, 800, flags) as browser:
        browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": PRELUDE})
        if already_open:
            browser.driver.get("about:blank")
            time.sleep(SETTLE_S)
        browser.open(page)
        return browser.wait_for("window.firstFrameEnd")


def lighthouse(cli, page):
    folder, name = os.path.split(os.path.abspath(page))
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    report = os.path.join(tempfile.mkdtemp(prefix="giraceu-lighthouse-"), "report.json")
    flags = ["--headless=new", "--no-sandbox", "--use-angle=gl-egl", "--ignore-gpu-blocklist"]
    try:
        subprocess.run(
            ["node", cli, f"http://127.0.0.1:{server.server_address[1]}/{name}",
             "--only-categories=performance", "--output=json", f"--output-path={report}",
             "--quiet", "--chrome-flags=" + " ".join(flags)],
            check=True, env=dict(os.environ, CHROME_PATH=find_chromium()))
    finally:
        server.shutdown()
    with open(report, encoding="utf-8") as f:
        result = json.load(f)
    audits = result["audits"]
    return (round(result["categories"]["performance"]["score"] * 100),
            audits["total-blocking-time"]["numericValue"],
            audits["interactive"]["numericValue"])


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("pages", nargs="+", metavar="NAME=PAGE")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--lighthouse", metavar="CLI", help="Lighthouse's cli/index.js")
    parser.add_argument("--lighthouse-runs", type=int, default=3)
    args = parser.parse_args()
    pages = [entry.split("=", 1) for entry in args.pages]

    print(f"| Page | renderer | browser | first frame, ms (median of {args.runs}) | runs |")
    print("|---|---|---|---:|---|")
    for renderer, flags in RENDERERS.items():
        for already_open in (False, True):
            results = {name: [] for name, _ in pages}
            for _ in range(args.runs):
                for name, page in pages:
                    results[name].append(first_frame_ms(page, flags, already_open))
            for name, _ in pages:
                ends = results[name]
                print(f"| {name} | {renderer} | {'already open' if already_open else 'just started'} | "
                      f"{statistics.median(ends):.0f} | " + ", ".join(f"{end:.0f}" for end in ends) + " |")

    if args.lighthouse:
        print()
        print("| Page | Lighthouse mobile performance | total blocking time, ms | "
              "interactive, ms |")
        print("|---|---:|---:|---:|")
        for name, page in pages:
            runs = [lighthouse(args.lighthouse, page) for _ in range(args.lighthouse_runs)]
            scores = [r[0] for r in runs]
            print(f"| {name} | {statistics.median(scores):.0f} ({', '.join(map(str, scores))}) | "
                  f"{statistics.median(r[1] for r in runs):.0f} | "
                  f"{statistics.median(r[2] for r in runs):.0f} |")


if __name__ == "__main__":
    main()
