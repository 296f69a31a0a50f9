#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 and prints its address.

    scripts/web/serve.py [BUILD_DIR] [--port N]     (default build-web/, port 8025, else a free one)
"""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def end_headers(self):
        # A rebuilt game must not mix with a cached older half of it.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "..", "build-web"))
    parser.add_argument("--port", type=int, default=int(os.environ.get("PLUMAZO_WEB_PORT", "8025")))
    args = parser.parse_args()
    folder = os.path.abspath(args.build_dir)
    if not os.path.isfile(os.path.join(folder, "plumazo.wasm")):
        sys.exit(f"serve: no browser build in {folder} (scripts/web/build.sh makes it)")
    handler = functools.partial(Handler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    except OSError:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)  # that port is taken
    print(f"Plumazo for the browser: http://127.0.0.1:{server.server_address[1]}/  (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
