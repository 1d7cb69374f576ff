// The web page in headless Chromium, driven over the remote-debugging protocol: the home
// screen shows, a click enters Quorbit, taps strike, a screenshot shows the planet and the
// score, the run's end saves a best, and after a reload that best is still there. Sound waits
// for the first touch (the browser is run with the policy that asks a gesture of every page),
// the rating button opens a tab, and the knife and snake games are entered and shot.
// Usage: node tests/web/page_test.mjs PAGE_DIR OUT_DIR   (tools/web.sh --test runs it)
// Prints the page's figures and ends with "N passed, N failed".
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const [pageArg, outDir] = process.argv.slice(2);
if (!pageArg || !outDir) {
  console.error('usage: page_test.mjs PAGE_DIR OUT_DIR');
  process.exit(2);
}
const pageDir = path.resolve(pageArg);
fs.mkdirSync(outDir, { recursive: true });
const record = '/data/Resources/Data/Config.xml';
const width = 540, height = 960;

// ---- the page, served the way tools/web_serve.py serves it ----
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = http.createServer((req, res) => {
  const name = path.normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^\/+/, '');
  const file = path.join(pageDir, name || 'index.html');
  if (!file.startsWith(pageDir + path.sep) || !fs.existsSync(file)) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, {
    'Content-Type': types[path.extname(file)] || 'application/octet-stream',
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
  });
  fs.createReadStream(file).pipe(res);
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const url = `http://127.0.0.1:${server.address().port}/`;

// ---- Chromium over a pipe (fd 3 in, fd 4 out; messages end with a NUL) ----
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vexo-chromium-'));
const chromium = spawn('chromium', [
  '--headless=new', '--no-sandbox', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
  `--window-size=${width},${height}`, '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--no-first-run', '--no-default-browser-check', '--autoplay-policy=document-user-activation-required', 'about:blank',
], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
let chromiumErr = '';
chromium.stderr.on('data', (d) => { chromiumErr += d; });
let nextId = 1, buffered = '';
const waiting = new Map(), listeners = [];
chromium.stdio[4].on('data', (chunk) => {
  buffered += chunk;
  let end;
  while ((end = buffered.indexOf('\0')) >= 0) {
    const message = JSON.parse(buffered.slice(0, end));
    buffered = buffered.slice(end + 1);
    if (message.id && waiting.has(message.id)) {
      const { ok, fail } = waiting.get(message.id);
      waiting.delete(message.id);
      message.error ? fail(new Error(JSON.stringify(message.error))) : ok(message.result);
    } else if (message.method) {
      for (const l of listeners) l(message);
    }
  }
});
function send(method, params = {}, sessionId) {
  const id = nextId++;
  chromium.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
  return new Promise((ok, fail) => waiting.set(id, { ok, fail }));
}

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
async function until(what, test, seconds) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(100)) {
    const value = await test();
    if (value) return value;
  }
  throw new Error(`timed out waiting for ${what}`);
}

let passed = 0, failed = 0;
function check(name, ok, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok' : 'FAILED'}  ${name}${detail ? ': ' + detail : ''}`);
}

const logs = [];
let session;
const page = (method, params) => send(method, params, session);
const evaluate = async (expression) =>
  (await page('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true })).result.value;
const screenshot = async (name) => {
  const { data } = await page('Page.captureScreenshot', { format: 'png' });
  fs.writeFileSync(path.join(outDir, `${name}.png`), Buffer.from(data, 'base64'));
};
const click = async (x, y) => {
  // No move before the press: the press alone tells the page where it is, as for a mouse
  // resting on a page that scrolled or loaded under it.
  for (const type of ['mousePressed', 'mouseReleased'])
    await page('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
};
const audioState = () => evaluate('Module.SDL2?.audioContext?.state ?? "none"');
const homeFrames = () => logs.filter((l) => l.text.includes('first Home frame presented'));
const savedBest = () =>
  evaluate(`(() => { try { const m = /\\bBestScore_new="(\\d+)"/.exec(FS.readFile('${record}', {encoding: 'utf8'}));
                      return m ? Number(m[1]) : -1; } catch (e) { return -1; } })()`);

try {
  listeners.push((m) => {
    if (m.method === 'Runtime.consoleAPICalled')
      logs.push({ text: m.params.args.map((a) => a.value ?? a.description ?? '').join(' '), at: m.params.timestamp });
    if (m.method === 'Runtime.exceptionThrown') {
      const d = m.params.exceptionDetails;
      logs.push({ text: `exception: ${d.text} ${d.exception?.description ?? ''}`.slice(0, 2000), at: 0 });
    }
  });
  // Tabs the page opens: every page target but the test's own.
  const opened = [];
  listeners.push((m) => {
    if (m.method === 'Target.targetCreated' && m.params.targetInfo.type === 'page') opened.push(m.params.targetInfo);
    if (m.method === 'Target.targetInfoChanged')
      for (const t of opened) if (t.targetId === m.params.targetInfo.targetId) t.url = m.params.targetInfo.url;
  });
  await send('Target.setDiscoverTargets', { discover: true });
  const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
  ({ sessionId: session } = await send('Target.attachToTarget', { targetId, flatten: true }));
  await page('Runtime.enable');
  await page('Page.enable');
  await page('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });

  // The home screen.
  await page('Page.navigate', { url });
  await until('the first home frame', () => homeFrames().length > 0, 60);
  const origin = await evaluate('performance.timeOrigin');
  const firstFrame = homeFrames()[0].at - origin;
  await sleep(500);
  await screenshot('home');
  check('home screen shows', true, `first home frame ${Math.round(firstFrame)} ms after navigation`);
  check('the page runs cross-origin isolated (its threads share memory)', await evaluate('crossOriginIsolated'));

  // Quorbit: its card on the home screen, then taps. That first click is the page's first
  // gesture: only then may its sound start.
  const soundBefore = await audioState();
  await click(270, 325);
  const soundAfter = await until('the sound to start', async () => ((await audioState()) === 'running' ? 'running' : ''), 5)
    .catch(() => audioState());
  check('sound waits for the first touch, then starts', soundBefore === 'suspended' && soundAfter === 'running',
    `audio ${soundBefore} before the first click, ${soundAfter} after`);
  await until('the Quorbit scene', () => logs.some((l) => /VexoQuorbit/.test(l.text)) || evaluate('true'), 5);
  await sleep(2500);
  const fps = await evaluate(`new Promise((done) => { let n = 0; const t0 = performance.now();
      (function count() { n++; if (performance.now() - t0 < 2000) requestAnimationFrame(count);
                          else done(n * 1000 / (performance.now() - t0)); })(); })`);
  for (let i = 0; i < 3; i++) {
    await click(270, 250);
    await sleep(150);
  }
  await sleep(300);
  await screenshot('quorbit');
  console.log(`      Quorbit after three taps: quorbit.png; ${fps.toFixed(1)} frames per second in play`);

  // Let the run end: more taps until a strike misses, the revive offer runs out, the end panel saves.
  let best = -1;
  for (let i = 0; i < 60 && best <= 0; i++) {
    await click(270, 250);
    await sleep(400);
    best = await savedBest();
  }
  best = best > 0 ? best : await until('a saved best', async () => ((await savedBest()) > 0 ? savedBest() : 0), 30);
  await until('the record in IndexedDB', () => evaluate('(Module.vexoStored || 0) > 0'), 10);
  await sleep(1000);  // the last copy to IndexedDB settles
  await screenshot('end');
  // A best above 0 takes a strike that scored.
  check('taps strike and the run saves a best', best > 0, `best ${best}`);

  // A reload reads the record back from IndexedDB before the first scene.
  const before = homeFrames().length;
  await page('Page.reload', {});
  await until('the home frame after the reload', () => homeFrames().length > before, 120);
  await sleep(500);
  await screenshot('reloaded');
  const kept = await savedBest();
  check('after a reload the saved best is still there', kept === best, `best ${kept}`);

  // The knife game from its card, a few throws, then home again by a reload.
  const game = async (name, cardY) => {
    await click(270, cardY);
    await sleep(2500);
    await screenshot(name);
    for (let i = 0; i < 3; i++) {
      await click(270, 700);
      await sleep(300);
    }
    await screenshot(`${name}_play`);
    const n = homeFrames().length;
    await page('Page.reload', {});
    await until('the home frame after the reload', () => homeFrames().length > n, 120);
    await sleep(500);
  };
  await game('knife', 505);
  console.log('      the knife game: knife.png, knife_play.png');
  // The snake game is locked for its first hours: the record is unlocked in place, kept in
  // IndexedDB, and read back by a reload.
  const stored = await evaluate('Module.vexoStored || 0');
  await evaluate(`(() => { const t = FS.readFile('${record}', {encoding: 'utf8'});
                           FS.writeFile('${record}', t.replace('SnakeUnlockedState="0"', 'SnakeUnlockedState="1"'));
                           Module.vexoPersist(); })()`);
  await until('the unlocked record in IndexedDB', () => evaluate(`(Module.vexoStored || 0) > ${stored}`), 10);
  let n = homeFrames().length;
  await page('Page.reload', {});
  await until('the home frame after the reload', () => homeFrames().length > n, 120);
  await sleep(500);
  await game('snake', 685);
  console.log('      the snake game: snake.png, snake_play.png');

  // The rating button asks for stars; five stars open the store's page in a tab of its own.
  const tabsBefore = opened.filter((t) => t.targetId !== targetId).length;
  await click(447, 846);
  await sleep(1500);
  await click(419, 460);
  const tab = await until('a new tab', () => opened.filter((t) => t.targetId !== targetId)[tabsBefore], 5).catch(() => null);
  await sleep(300);
  check('five stars for the game open a tab', !!tab, tab ? tab.url || '(blank)' : 'no tab');
  if (tab) await send('Target.closeTarget', { targetId: tab.targetId });

  const errors = logs.filter((l) => /^exception|error/i.test(l.text) && !/Fb__|ButtonClicked/.test(l.text));
  for (const e of errors.slice(0, 10)) console.log('  page: ' + e.text);
  console.log(`figures: first home frame ${Math.round(firstFrame)} ms; ${fps.toFixed(1)} fps in Quorbit`);
} catch (e) {
  check('the page test ran to its end', false, e.message);
  for (const l of logs.slice(-20)) console.log('  page: ' + l.text);
  // A page whose main thread is stuck answers nothing: give up on it after a while.
  const timeout = (ms) => new Promise((_, fail) => setTimeout(() => fail(new Error('the page does not answer')), ms));
  try {
    await Promise.race([screenshot('failure'), timeout(5000)]);
    console.log('  page state: ' + await evaluate(
        `JSON.stringify({url: location.href, module: typeof Module, ran: typeof Module == 'object' && !!Module.calledRun,
                         isolated: crossOriginIsolated, stored: Module.vexoStored,
                         data: (function list(d) { try { return FS.readdir(d).filter((n) => n[0] != '.')
                           .flatMap((n) => FS.isDir(FS.stat(d + '/' + n).mode) ? list(d + '/' + n) : [d + '/' + n]); }
                           catch (e) { return [String(e)]; } })('/data')})`));
  } catch (e2) {
    console.log('  page state unknown: ' + e2.message);
  }
  if (chromiumErr) console.log('  chromium: ' + chromiumErr.split('\n').slice(-5).join('\n  chromium: '));
} finally {
  chromium.kill();
  await new Promise((done) => chromium.once('exit', done));
  server.close();
  fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
