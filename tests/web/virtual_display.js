// A virtual X display of its own for a browser that needs one: Xvfb picks a free display
// number and tells it through -displayfd, so tests running at the same time never share one.
// -noreset keeps the server from resetting between clients, which would cut off a client
// that connects in that moment.
'use strict';
const { spawn } = require('node:child_process');

function startVirtualDisplay({ width = 1600, height = 1200 } = {}) {
  return new Promise((resolve, reject) => {
    const server = spawn('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-noreset',
                                  '-screen', '0', `${width}x${height}x24`],
                         { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    let told = '';
    let errors = '';
    server.stderr.on('data', (chunk) => { errors += chunk; });
    server.stdio[3].on('data', (chunk) => {
      told += chunk;
      if (told.includes('\n')) {
        const display = `:${told.trim()}`;
        resolve({
          display,
          stop: () => new Promise((done) => {
            if (server.exitCode !== null) { done(); return; }
            server.once('exit', () => done());
            server.kill('SIGTERM');
          }),
        });
      }
    });
    server.on('error', reject);
    server.on('exit', (code) => {
      if (!told.includes('\n')) reject(new Error(`Xvfb ended (${code}) before naming a display: ${errors}`));
    });
  });
}

module.exports = { startVirtualDisplay };
