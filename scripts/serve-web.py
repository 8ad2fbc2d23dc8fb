#!/usr/bin/env python3
"""Serves the page's folder on 127.0.0.1 and prints its address.

    scripts/serve-web.py [FOLDER] [--port N]      (FOLDER defaults to build/web/site; port 0 picks one)

The files are static; what a host must add is in the README: the WebAssembly type for .wasm, and the
two cross-origin isolation headers, which a build with threads needs and the others do not mind.
Nothing is cached, so a rebuilt game is what the next reload gets.
"""
import argparse
import functools
import http.server
import os
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript', '.data': 'application/octet-stream'}

    def end_headers(self):
        self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
        self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get('SERVE_WEB_QUIET') != '1':
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('folder', nargs='?', default='build/web/site')
    parser.add_argument('--port', type=int, default=int(os.environ.get('PORT', '8080')))
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, 'index.html')):
        sys.exit(f'serve-web: no index.html in {args.folder} (run make web first)')
    handler = functools.partial(PageHandler, directory=args.folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', args.port), handler)
    print(f'Serving {args.folder} at http://127.0.0.1:{server.server_address[1]}/index.html (Ctrl-C stops)', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
