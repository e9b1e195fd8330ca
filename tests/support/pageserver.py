#!/usr/bin/env python3
"""Local page server for browser tests.

Serves a root directory on 127.0.0.1 (port chosen by the system, printed as "PORT <n>" on the
first line of stdout) and a few endpoints for awkward pages:

  /__never            a page that never finishes loading: the head arrives, then one space a
                      second, for as long as the client listens
  /__slow?ms=N&path=P the file P of the root (or a small page) after a delay of N milliseconds
  /__echo             a page that shows the method, the query and the body it received

The server ends when its standard input closes, so it never outlives the test that started it.
"""

import argparse
import html
import os
import sys
import threading
import time
import urllib.parse
from functools import partial
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer


class Handler(SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):  # keep test output clean
        pass

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        if url.path == "/__never":
            self.never_ending()
        elif url.path == "/__slow":
            time.sleep(int(query.get("ms", ["1000"])[0]) / 1000.0)
            target = query.get("path", [""])[0]
            if target:
                self.path = "/" + target.lstrip("/")
                super().do_GET()
            else:
                self.send_page("<html><body><p id='slow'>slow page</p></body></html>")
        elif url.path == "/__echo":
            self.echo(url.query, b"")
        else:
            super().do_GET()

    def do_POST(self):
        url = urllib.parse.urlsplit(self.path)
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        if url.path == "/__echo":
            self.echo(url.query, body)
        else:
            self.send_error(405)

    def send_page(self, text, status=200):
        data = text.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def echo(self, query, body):
        self.send_page(
            "<!DOCTYPE html><html><body>"
            f"<p id='method'>{html.escape(self.command)}</p>"
            f"<p id='query'>{html.escape(query)}</p>"
            f"<p id='body'>{html.escape(body.decode('utf-8', 'replace'))}</p>"
            "</body></html>")

    def never_ending(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        try:
            self.wfile.write(b"<!DOCTYPE html><html><head><title>never</title></head><body>"
                             b"<form name='f'><input name='q' value='partial'></form>")
            self.wfile.flush()
            while not self.server.stopping.is_set():
                time.sleep(1.0)
                self.wfile.write(b" ")
                self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError):
            pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    args = parser.parse_args()

    server = ThreadingHTTPServer(("127.0.0.1", 0), partial(Handler, directory=args.root))
    server.daemon_threads = True
    server.stopping = threading.Event()
    print(f"PORT {server.server_address[1]}", flush=True)

    def watch_stdin():
        sys.stdin.read()
        server.stopping.set()
        os._exit(0)

    threading.Thread(target=watch_stdin, daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
