#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 and prints its address.

    scripts/web/serve.py [BUILD_DIR] [--port N]     (default build-web/, port 8025, else a free
                                                    one; --port 0 takes a free one at once)

The program, its script and the packed assets go out gzipped to a browser that accepts it:
a third of their size, as a phone would fetch them from any web server set up for the game.
"""
import argparse
import functools
import gzip
import http.server
import os
import sys
import threading

COMPRESSED = (".wasm", ".data", ".js", ".html")
_packed = {}  # path -> (mtime, size, gzipped bytes), made once per version of the file
_packed_lock = threading.Lock()


def packed(path):
    stat = os.stat(path)
    with _packed_lock:
        hit = _packed.get(path)
        if hit and hit[:2] == (stat.st_mtime_ns, stat.st_size):
            return hit[2]
    with open(path, "rb") as f:
        body = gzip.compress(f.read(), compresslevel=6)
    with _packed_lock:
        _packed[path] = (stat.st_mtime_ns, stat.st_size, body)
    return body


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def do_GET(self):
        path = self.translate_path(self.path)  # confined to the build folder
        if (not path.endswith(COMPRESSED) or not os.path.isfile(path)
                or "gzip" not in self.headers.get("Accept-Encoding", "")):
            return super().do_GET()
        body = packed(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        # The page's loading bar counts the unpacked bytes it is handed.
        self.send_header("X-Decoded-Length", str(os.path.getsize(path)))
        self.end_headers()
        self.wfile.write(body)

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
    server.daemon_threads = True
    print(f"Plumazo for the browser: http://127.0.0.1:{server.server_address[1]}/  (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
