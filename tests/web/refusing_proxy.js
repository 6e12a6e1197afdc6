// An HTTP proxy on a free local port that refuses every request and remembers what was asked:
// a browser without request interception in its driver is pointed at it, so nothing the page
// asks for reaches the network and every attempt shows up in the test.
'use strict';
const http = require('node:http');

function startRefusingProxy() {
  const requests = [];
  const server = http.createServer((incoming, outgoing) => {
    requests.push(incoming.url);
    outgoing.writeHead(403, { connection: 'close' });
    outgoing.end();
  });
  // https and WebSocket connections ask for a tunnel or an upgrade first.
  server.on('connect', (incoming, socket) => {
    requests.push(`connect ${incoming.url}`);
    socket.destroy();
  });
  server.on('upgrade', (incoming, socket) => {
    requests.push(incoming.url);
    socket.destroy();
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}`,
        requests,
        stop: () => new Promise((done) => {
          server.closeAllConnections();
          server.close(() => done());
        }),
      });
    });
  });
}

module.exports = { startRefusingProxy };
