#!/usr/bin/python3
"""POP3 server for the tests and the demo, standard library only.

Serves the *.eml files of a folder as one mailbox, one file per message, in file-name order;
the unique id (UIDL) of a message is its file name without ".eml". The folder is read when a
client logs in; messages marked with DELE are removed from disk at QUIT.

Logging in as --user serves --maildir itself. Logging in as "<user>/<box>" (same password)
serves the sub-folder <box> of --maildir, so parallel tests can each use a mailbox of their
own. A wrong user name or password is answered with "-ERR".

Commands: CAPA, USER, PASS, STAT, LIST, UIDL, TOP, RETR, DELE, NOOP, RSET, QUIT.
"""

import argparse
import os
import re
import socketserver

BOX_NAME = re.compile(r"^[A-Za-z0-9_.-]+$")


def crlf(data):
    """The message with every line ending as CR LF, as it goes over the wire."""
    lines = data.replace(b"\r\n", b"\n").replace(b"\r", b"\n").split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    return b"".join(line + b"\r\n" for line in lines)


def dot_stuff(data):
    """Multi-line body: lines starting with "." get a second "."."""
    return b"".join((b"." + line if line.startswith(b".") else line)
                    for line in data.splitlines(keepends=True))


class Session(socketserver.StreamRequestHandler):
    timeout = 120

    def send(self, line):
        self.wfile.write(line.encode() + b"\r\n")

    def send_multi(self, first, body=b""):
        self.wfile.write(first.encode() + b"\r\n" + dot_stuff(body) + b".\r\n")

    def handle(self):
        self.user = None
        self.folder = None
        self.messages = []   # [file name, wire bytes, deleted]
        self.send("+OK POP3 server ready")
        while True:
            try:
                raw = self.rfile.readline(1024)
            except OSError:
                return
            if not raw:
                return
            parts = raw.decode("latin-1").strip().split(" ")
            cmd, args = parts[0].upper(), parts[1:]
            if cmd == "QUIT":
                self.commit()
                self.send("+OK bye")
                return
            if cmd == "CAPA":
                self.send_multi("+OK capabilities", b"USER\r\nUIDL\r\nTOP\r\n")
            elif self.folder is None:
                self.authorization(cmd, args)
            else:
                self.transaction(cmd, args)

    def authorization(self, cmd, args):
        if cmd == "USER" and len(args) == 1:
            self.user = args[0]
            self.send("+OK send PASS")
        elif cmd == "PASS" and self.user is not None:
            folder = self.mailbox_folder(self.user, " ".join(args))
            self.user = None
            if folder is None:
                self.send("-ERR [AUTH] invalid user name or password")
                return
            self.folder = folder
            names = sorted(n for n in os.listdir(folder)
                           if n.endswith(".eml") and os.path.isfile(os.path.join(folder, n)))
            for n in names:
                with open(os.path.join(folder, n), "rb") as f:
                    self.messages.append([n, crlf(f.read()), False])
            self.send("+OK logged in, %d messages" % len(self.messages))
        elif cmd == "NOOP":
            self.send("+OK")
        else:
            self.send("-ERR log in first")

    def mailbox_folder(self, user, password):
        server = self.server
        if password != server.password:
            return None
        if user == server.user:
            return server.maildir
        base, _, box = user.partition("/")
        if base != server.user or not BOX_NAME.match(box) or box in (".", ".."):
            return None
        folder = os.path.join(server.maildir, box)
        os.makedirs(folder, exist_ok=True)
        return folder

    def message(self, arg):
        """The message numbered arg (1-based), or None with -ERR sent."""
        try:
            n = int(arg)
        except ValueError:
            n = 0
        if 1 <= n <= len(self.messages) and not self.messages[n - 1][2]:
            return n, self.messages[n - 1]
        self.send("-ERR no such message")
        return None

    def live(self):
        return [(i + 1, m) for i, m in enumerate(self.messages) if not m[2]]

    def transaction(self, cmd, args):
        if cmd == "STAT":
            live = self.live()
            self.send("+OK %d %d" % (len(live), sum(len(m[1]) for _, m in live)))
        elif cmd in ("LIST", "UIDL"):
            value = (lambda m: str(len(m[1]))) if cmd == "LIST" else (lambda m: m[0][:-4])
            if args:
                found = self.message(args[0])
                if found:
                    self.send("+OK %d %s" % (found[0], value(found[1])))
            else:
                body = "".join("%d %s\r\n" % (n, value(m)) for n, m in self.live())
                self.send_multi("+OK %d messages" % len(self.live()), body.encode())
        elif cmd == "RETR" and len(args) == 1:
            found = self.message(args[0])
            if found:
                self.send_multi("+OK %d octets" % len(found[1][1]), found[1][1])
        elif cmd == "TOP" and len(args) == 2 and args[1].isdigit():
            found = self.message(args[0])
            if found:
                data = found[1][1]
                end = data.find(b"\r\n\r\n")
                head, body = (data, b"") if end < 0 else (data[:end + 4], data[end + 4:])
                lines = body.splitlines(keepends=True)[:int(args[1])]
                self.send_multi("+OK top of message follows", head + b"".join(lines))
        elif cmd == "DELE" and len(args) == 1:
            found = self.message(args[0])
            if found:
                found[1][2] = True
                self.send("+OK message %d deleted" % found[0])
        elif cmd == "RSET":
            for m in self.messages:
                m[2] = False
            self.send("+OK")
        elif cmd == "NOOP":
            self.send("+OK")
        else:
            self.send("-ERR unknown command")

    def commit(self):
        for name, _, deleted in self.messages:
            if deleted:
                try:
                    os.remove(os.path.join(self.folder, name))
                except FileNotFoundError:
                    pass


class Server(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--host", default="127.0.0.1")
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--maildir", required=True)
    p.add_argument("--user", required=True)
    p.add_argument("--password", required=True)
    args = p.parse_args()
    os.makedirs(args.maildir, exist_ok=True)
    server = Server((args.host, args.port), Session)
    server.user, server.password, server.maildir = args.user, args.password, args.maildir
    print("pop3 listening on %s:%d" % (args.host, args.port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
