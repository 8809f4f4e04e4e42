# Starts Apertium APy listening on 127.0.0.1 only: APy itself binds every interface.
# Run with APy's own interpreter: apertium_loopback.py -p PORT MODES_FOLDER
import sys

import tornado.httpserver
from apertium_apy import apy

_bind = tornado.httpserver.HTTPServer.bind


def _loopback_bind(self, port, address=None, *args, **kwargs):
    return _bind(self, port, "127.0.0.1", *args, **kwargs)


tornado.httpserver.HTTPServer.bind = _loopback_bind
sys.argv[0] = "apertium-apy"
apy.main()
