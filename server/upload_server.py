#!/usr/bin/python3
"""Stand-in for the web portal's upload announcement, for the tests and the demo.

POST /upload with a multipart/form-data body (fields such as project_keyno, tabno, filename,
omschrijving) answers with a new upload id: a decimal integer 1, 2, 3, ... as the body.
Each request is stored in --dir as <id>.json:
  {"id": 7, "fields": [["project_keyno", "57"], ["tabno", "4"], ...],
   "files": [{"field": "bestand", "filename": "a.pdf", "size": 123, "stored": "7-1.bin"}]}
with the fields in the order they arrived and file parts saved beside it.

Query parameters for tests: delay=<seconds> waits before answering; answer=<text> answers
with that text instead of an id (nothing is stored).
Any other path answers 404, a body that is not multipart 400.
"""

import argparse
import email.message
import json
import os
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit


def header_params(value):
    m = email.message.Message()
    m["content-type"] = value
    return m


def parse_multipart(body, boundary):
    """[(name, filename or None, bytes)] in the order of the body."""
    parts = []
    for chunk in body.split(b"--" + boundary)[1:]:
        if chunk.startswith(b"--"):
            break
        if chunk.startswith(b"\r\n"):
            chunk = chunk[2:]
        head, _, data = chunk.partition(b"\r\n\r\n")
        if data.endswith(b"\r\n"):
            data = data[:-2]
        disposition = ""
        for line in head.decode("utf-8", "replace").split("\r\n"):
            key, _, value = line.partition(":")
            if key.strip().lower() == "content-disposition":
                disposition = value.strip()
        m = email.message.Message()
        m["content-disposition"] = disposition
        parts.append((m.get_param("name", header="content-disposition"),
                      m.get_param("filename", header="content-disposition"), data))
    return parts


class Handler(BaseHTTPRequestHandler):
    def answer(self, status, text):
        data = text.encode()
        self.send_response(status)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_POST(self):
        url = urlsplit(self.path)
        query = parse_qs(url.query)
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length)
        if "delay" in query:
            time.sleep(float(query["delay"][0]))
        if url.path != "/upload":
            return self.answer(404, "not found")
        ctype = header_params(self.headers.get("Content-Type", ""))
        boundary = ctype.get_param("boundary")
        if ctype.get_content_type() != "multipart/form-data" or not boundary:
            return self.answer(400, "multipart/form-data expected")
        if "answer" in query:
            return self.answer(200, query["answer"][0])
        parts = parse_multipart(body, boundary.encode())
        upload_id = self.server.next_id()
        record = {"id": upload_id, "fields": [], "files": []}
        for i, (name, filename, data) in enumerate(parts, start=1):
            if filename is None:
                record["fields"].append([name, data.decode("utf-8", "replace")])
            else:
                stored = "%d-%d.bin" % (upload_id, i)
                with open(os.path.join(self.server.dir, stored), "wb") as f:
                    f.write(data)
                record["files"].append({"field": name, "filename": filename,
                                        "size": len(data), "stored": stored})
        path = os.path.join(self.server.dir, "%d.json" % upload_id)
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            json.dump(record, f, ensure_ascii=False)
        os.replace(path + ".tmp", path)
        self.answer(200, str(upload_id))

    def log_message(self, fmt, *args):
        pass


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, address, folder):
        super().__init__(address, Handler)
        self.dir = folder
        self.lock = threading.Lock()
        existing = [int(n[:-5]) for n in os.listdir(folder)
                    if n.endswith(".json") and n[:-5].isdigit()]
        self.last_id = max(existing, default=0)

    def next_id(self):
        with self.lock:
            self.last_id += 1
            return self.last_id


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--host", default="127.0.0.1")
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--dir", required=True)
    args = p.parse_args()
    os.makedirs(args.dir, exist_ok=True)
    server = Server((args.host, args.port), args.dir)
    print("upload stand-in listening on %s:%d" % (args.host, args.port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
