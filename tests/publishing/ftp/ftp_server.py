"""Serves a folder by FTP on the loopback interface, for the user "autor" with the password "geheim".

Prints its port, then every command, and ends with its standard input. Text is stored with the line breaks that were
sent. It refuses to create "verboten", hangs up when asked to store "kappen.bin", and answers no more once it has
received "stumm.bin", which it shows by creating "verstummt".
"""
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class Handler(FTPHandler):
    silent = False
    auth_failed_timeout = 0.001
    authorizer = DummyAuthorizer()

    def on_connect(self):
        self._current_type = "i"

    def respond(self, resp, *args, **kwargs):
        if resp.startswith("226") and self.last_line == "STOR stumm.bin":
            self.silent = True
            open(os.path.join(sys.argv[1], "verstummt"), "w").close()
        if not self.silent:
            super().respond(resp, *args, **kwargs)

    def pre_process_command(self, line, cmd, arg):
        print(line, flush=True)
        self.last_line = line
        if self.silent:
            return
        if line == "STOR kappen.bin":
            self.close()
        elif line == "TYPE A":
            self.respond("200 Stored as it arrives.")
        elif line == "MKD verboten":
            self.respond("550 Not here.")
        else:
            super().pre_process_command(line, cmd, arg)


def end_with_input():
    sys.stdin.read()
    os._exit(0)


logging.basicConfig(level=logging.CRITICAL)
Handler.authorizer.add_user("autor", "geheim", sys.argv[1], perm="elradfmw")
server = FTPServer(("127.0.0.1", 0), Handler)
print(server.address[1], flush=True)
threading.Thread(target=end_with_input, daemon=True).start()
server.serve_forever()
