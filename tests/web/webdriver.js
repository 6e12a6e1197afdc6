// A small client of the W3C WebDriver protocol over HTTP: what the page tests ask of a
// browser that only a WebDriver server drives (WebKitGTK through WebKitWebDriver).
'use strict';
const http = require('node:http');

// The WebDriver key values of the keys the tests press.
const KEYS = {
  Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', PageUp: '\uE00E', PageDown: '\uE00F',
  End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
  ArrowDown: '\uE015', Escape: '\uE00C', F1: '\uE031',
};

function request(port, method, path, body) {
  return new Promise((resolve, reject) => {
    const data = body === undefined ? undefined : JSON.stringify(body);
    const headers = data === undefined ? {} : {
      'content-type': 'application/json; charset=utf-8', 'content-length': Buffer.byteLength(data),
    };
    const outgoing = http.request({ host: '127.0.0.1', port, method, path, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => {
        let reply;
        try {
          reply = JSON.parse(Buffer.concat(chunks).toString('utf8'));
        } catch (error) {
          reject(new Error(`${method} ${path}: HTTP ${response.statusCode}, no JSON reply`));
          return;
        }
        const value = reply.value;
        if (response.statusCode !== 200 || (value && value.error)) {
          reject(new Error(`${method} ${path}: ${value && value.error}: ${value && value.message}`));
        } else {
          resolve(value);
        }
      });
    });
    outgoing.on('error', reject);
    if (data !== undefined) outgoing.write(data);
    outgoing.end();
  });
}

class WebDriverSession {
  static async create(port, capabilities) {
    const created = await request(port, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    return new WebDriverSession(port, created.sessionId, created.capabilities);
  }

  constructor(port, id, capabilities) {
    this.port = port;
    this.id = id;
    this.capabilities = capabilities;
  }

  command(method, path, body) {
    return request(this.port, method, `/session/${this.id}${path}`, body);
  }

  navigate(url) { return this.command('POST', '/url', { url }); }
  title() { return this.command('GET', '/title'); }
  windowHandles() { return this.command('GET', '/window/handles'); }
  setWindowRect(rect) { return this.command('POST', '/window/rect', rect); }
  screenshot() { return this.command('GET', '/screenshot'); }
  delete() { return request(this.port, 'DELETE', `/session/${this.id}`); }

  // Runs fn(...args) in the page and returns its JSON value; a promise is awaited and a
  // thrown error comes back as a rejection here.
  async evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn}).apply(null, Array.from(arguments).slice(0, -1)))
        .then((value) => done({ value: value === undefined ? null : value }),
              (error) => done({ error: String((error && error.stack) || error) }));`;
    const outcome = await this.command('POST', '/execute/async', { script, args });
    if (outcome && outcome.error !== undefined) throw new Error(`in the page: ${outcome.error}`);
    return outcome.value;
  }

  // The engine's accessibility tree for one element: its computed role and name.
  async computedRoleAndName(selector) {
    const found = await this.command('POST', '/element', { using: 'css selector', value: selector });
    const element = Object.values(found)[0];
    return {
      role: await this.command('GET', `/element/${element}/computedrole`),
      name: await this.command('GET', `/element/${element}/computedlabel`),
    };
  }

  perform(actions) { return this.command('POST', '/actions', { actions }); }

  keys(keyActions) {
    return this.perform([{ type: 'key', id: 'keyboard', actions: keyActions }]);
  }

  pointer(pointerActions) {
    return this.perform([{
      type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: pointerActions,
    }]);
  }
}

function keyValue(key) {
  const value = KEYS[key];
  if (value === undefined) throw new Error(`no WebDriver key value for ${key}`);
  return value;
}

module.exports = { WebDriverSession, keyValue };
