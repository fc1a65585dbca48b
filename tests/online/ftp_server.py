#!/usr/bin/env python3
"""A throwaway FTP server for the photo upload tests: one user with full rights in a root folder,
passive mode only, on loopback and a port the system picks. Usage: ftp_server.py ROOT USER PASSWORD. Its first line
of output is "listening on PORT"; it serves until it is terminated."""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    root, user, password = sys.argv[1:4]
    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmw")
    handler = FTPHandler
    handler.authorizer = authorizer
    # A refused login answers at once; the tests try wrong ones on purpose.
    handler.auth_failed_timeout = 0
    # Passive mode only: a client that asks for an active data connection fails.
    handler.proto_cmds = {name: rule for name, rule in FTPHandler.proto_cmds.items()
                          if name not in ("PORT", "EPRT")}
    server = FTPServer(("127.0.0.1", 0), handler)
    print(f"listening on {server.address[1]}", flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
