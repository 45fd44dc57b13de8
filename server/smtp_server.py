#!/usr/bin/python3
"""SMTP server for the tests and the demo.

Two listeners on one event loop:
  --port      plain SMTP, no login (the direct sending mode)
  --tls-port  implicit TLS from the first byte (as on port 465), AUTH LOGIN/PLAIN required
              with --user/--password

Before listening it makes a small certificate authority and a server certificate for
127.0.0.1 and localhost in --certdir; clients trust <certdir>/ca.pem.

Every accepted message is stored unchanged in the Maildir --maildir (new/), preceded by two
trace headers with the envelope: X-Envelope-From and X-Envelope-To.
"""

import argparse
import asyncio
import logging
import mailbox
import os
import ssl
import subprocess
import sys
import tempfile
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def make_certificates(certdir):
    """Writes ca.pem, server.pem and server.key into certdir (ca.pem last)."""
    os.makedirs(certdir, exist_ok=True)
    key = os.path.join(certdir, "server.key")
    cert = os.path.join(certdir, "server.pem")
    ca_final = os.path.join(certdir, "ca.pem")
    with tempfile.TemporaryDirectory() as tmp:
        ca_key = os.path.join(tmp, "ca.key")
        ca_pem = os.path.join(tmp, "ca.pem")
        csr = os.path.join(tmp, "server.csr")
        ext = os.path.join(tmp, "server.ext")
        with open(ext, "w") as f:
            f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                    "basicConstraints=critical,CA:FALSE\n"
                    "keyUsage=critical,digitalSignature,keyEncipherment\n"
                    "extendedKeyUsage=serverAuth\n")
        ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
        run = lambda *args: subprocess.run(["openssl", *args], check=True,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        run("req", "-x509", *ec, "-keyout", ca_key, "-out", ca_pem, "-days", "30",
            "-subj", "/CN=Pellasto test CA",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
        run("req", *ec, "-keyout", key, "-out", csr, "-subj", "/CN=localhost")
        run("x509", "-req", "-in", csr, "-CA", ca_pem, "-CAkey", ca_key, "-CAcreateserial",
            "-out", cert, "-days", "30", "-extfile", ext)
        os.replace(ca_pem, ca_final)
    return cert, key


class MaildirHandler:
    def __init__(self, maildir):
        for sub in ("tmp", "new", "cur"):
            os.makedirs(os.path.join(maildir, sub), exist_ok=True)
        self.maildir = mailbox.Maildir(maildir, create=False)

    async def handle_DATA(self, server, session, envelope):
        trace = ("X-Envelope-From: <%s>\r\nX-Envelope-To: %s\r\n" % (
            envelope.mail_from, ", ".join("<%s>" % r for r in envelope.rcpt_tos))).encode()
        self.maildir.add(trace + envelope.original_content)
        return "250 OK message accepted"


class Authenticator:
    def __init__(self, user, password):
        self.user = user.encode()
        self.password = password.encode()

    def __call__(self, server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == self.user
              and auth_data.password == self.password)
        return AuthResult(success=ok, handled=False)


async def serve(args):
    cert, key = make_certificates(args.certdir)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(cert, key)

    handler = MaildirHandler(args.maildir)
    authenticator = Authenticator(args.user, args.password)
    loop = asyncio.get_running_loop()
    plain = await loop.create_server(
        lambda: SMTP(handler, hostname="localhost"), args.host, args.port)
    # The TLS listener is encrypted from the first byte, so AUTH needs no STARTTLS.
    secure = await loop.create_server(
        lambda: SMTP(handler, hostname="localhost", authenticator=authenticator,
                     auth_required=True, auth_require_tls=False),
        args.host, args.tls_port, ssl=context)
    print("smtp listening on %s:%d (plain) and %d (TLS)" % (args.host, args.port, args.tls_port),
          flush=True)
    await asyncio.gather(plain.serve_forever(), secure.serve_forever())


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--host", default="127.0.0.1")
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--tls-port", type=int, required=True)
    p.add_argument("--maildir", required=True)
    p.add_argument("--certdir", required=True)
    p.add_argument("--user", required=True)
    p.add_argument("--password", required=True)
    args = p.parse_args()
    warnings.simplefilter("ignore")
    logging.basicConfig(level=logging.ERROR)
    try:
        asyncio.run(serve(args))
    except KeyboardInterrupt:
        pass
    except subprocess.CalledProcessError as e:
        sys.exit("certificate generation failed: %s" % e.stderr.decode(errors="replace"))


if __name__ == "__main__":
    main()
