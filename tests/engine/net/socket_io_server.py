"""A Socket.IO server that shares no code with the game. Prints its port, and serves until its input is closed.

usage: socket_io_server.py [CERTIFICATE]
"""
import asyncio
import os
import ssl
import sys

import socketio
from aiohttp import web

server = socketio.AsyncServer(async_mode="aiohttp", ping_interval=0.1, ping_timeout=5)
transports = {}


@server.event
async def connect(sid, environ, auth):
    if auth != {"token": "good"}:
        raise socketio.exceptions.ConnectionRefusedError("bad token")
    transports[sid] = environ["aiohttp.request"].transport


@server.event
async def echo(sid, text):
    await server.emit("echoed", {"text": text}, to=sid)


@server.event
async def count_beats(sid, _):
    """Answers after three pings. Each is sent only when the one before has been answered."""
    socket = server.eio.sockets[server.manager.eio_sid_from_sid(sid, "/")]
    seen = set()
    while len(seen) < 3:
        if socket.last_ping:
            seen.add(socket.last_ping)
        await asyncio.sleep(0)
    await server.emit("beaten", to=sid)


@server.event
async def cut(sid, _):
    transports[sid].abort()


@server.event
async def dismiss(sid, _):
    await server.disconnect(sid)


async def main():
    tls = None
    if len(sys.argv) > 1:
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(sys.argv[1])
    app = web.Application()
    server.attach(app)
    runner = web.AppRunner(app)
    await runner.setup()
    await web.TCPSite(runner, "127.0.0.1", 0, ssl_context=tls).start()
    print(runner.addresses[0][1], flush=True)
    await asyncio.to_thread(sys.stdin.read)
    os._exit(0)


asyncio.run(main())
