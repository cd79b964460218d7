// Checks a folder of published pages in Debian's chromium, as a reader's browser shows them.
//
//   node check-pages.mjs [options] DIR [PAGE.html ...]      (all *.html of DIR by default)
//
// Every page: each local link, image, stylesheet and script must lead to a file of the
// folder, and a link's #anchor to an element of that id or name there. Modern pages (those
// with <meta name="generator" content="Rootweave">), at 360 px and at 1280 px wide: the page
// must not be wider than the window, and axe-core must find no violation of WCAG 2.0, 2.1
// and 2.2 at levels A and AA. Classic pages keep their own layout and markup.
//
// Options:
//   --base URL          load the pages from URL (http://127.0.0.1:PORT/ serving DIR)
//                       instead of file://
//   --search TEXT       type TEXT into the search box of the search page (one key at a time)
//   --expect NAME       ... and require a result link whose text is NAME
//   --search-page PAGE  the page to search from (index.html)
//   --bench             search 5 times, each on a fresh load; print each time from the last
//                       key press to the first result and the median; fail above 200 ms.
//                       Only the search runs.
//   --fold-cases FILE   a JSON list of [text, folded]: the page's rwFold must fold each text
//                       so, as the program does
// Prints one line per fault; exits 0 when none, 1 when any, 2 when the checks could not run.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const require = createRequire(import.meta.url);
const AXE_SOURCE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];
const WIDTHS = [360, 1280];
const BENCH_RUNS = 5;
const BENCH_BUDGET_MS = 200;
const CHROMIUM_FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

function usage(message) {
  console.error(`check-pages: ${message}\nusage: node check-pages.mjs [--base URL] ` +
    '[--search TEXT --expect NAME [--search-page PAGE] [--bench]] [--fold-cases FILE] DIR [PAGE...]');
  process.exit(2);
}

function parseArguments(argv) {
  const options = { base: null, search: null, expect: null, searchPage: 'index.html', bench: false,
    foldCases: null, dir: null, pages: [] };
  const valued = { '--base': 'base', '--search': 'search', '--expect': 'expect',
    '--search-page': 'searchPage', '--fold-cases': 'foldCases' };
  for (let i = 0; i < argv.length; i += 1) {
    const arg = argv[i];
    if (arg in valued) {
      if (i + 1 >= argv.length) usage(`${arg} needs a value`);
      options[valued[arg]] = argv[++i];
    } else if (arg === '--bench') {
      options.bench = true;
    } else if (arg.startsWith('--')) {
      usage(`unknown option ${arg}`);
    } else if (options.dir === null) {
      options.dir = path.resolve(arg);
    } else {
      options.pages.push(arg);
    }
  }
  if (options.dir === null) usage('no folder given');
  if ((options.search === null) !== (options.expect === null)) usage('--search and --expect go together');
  if (options.bench && options.search === null) usage('--bench needs --search');
  if (options.base !== null && !options.base.endsWith('/')) options.base += '/';
  if (options.pages.length === 0 && !options.bench) {
    options.pages = fs.readdirSync(options.dir).filter((f) => f.endsWith('.html')).sort();
  }
  return options;
}

const options = parseArguments(process.argv.slice(2));
const faults = [];
function fault(where, text) {
  faults.push(`${where}: ${text}`);
  console.log(`FAIL ${where}: ${text}`);
}

function pageUrl(file) {
  return options.base !== null ? new URL(file, options.base).href
    : pathToFileURL(path.join(options.dir, file)).href;
}

// The file of the folder that a URL of the site names, or null for an address elsewhere.
function localFile(url) {
  if (url.protocol === 'file:') {
    return fileURLToPath(url);
  }
  if (options.base !== null && url.origin === new URL(options.base).origin) {
    let file = decodeURIComponent(url.pathname);
    if (file.endsWith('/')) file += 'index.html';
    return path.join(options.dir, file);
  }
  return null;
}

// The ids and names of a file's elements, read from its text.
const anchorsOf = new Map();
function anchors(file) {
  if (!anchorsOf.has(file)) {
    const text = fs.readFileSync(file, 'utf8');
    const found = new Set();
    for (const m of text.matchAll(/\s(?:id|name)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>"']+))/gi)) {
      found.add(m[1] ?? m[2] ?? m[3]);
    }
    anchorsOf.set(file, found);
  }
  return anchorsOf.get(file);
}

async function checkLinks(page, file) {
  const refs = await page.evaluate(() => [...document.querySelectorAll(
    'a[href], area[href], link[href], img[src], script[src], iframe[src], source[src]')]
    .map((e) => e.getAttribute('href') ?? e.getAttribute('src')));
  const base = page.url();
  for (const ref of new Set(refs)) {
    const url = new URL(ref, base);
    const target = localFile(url);
    if (target === null) continue;
    if (!fs.existsSync(target) || !fs.statSync(target).isFile()) {
      fault(file, `"${ref}" leads to ${path.relative(options.dir, target) || target}, which is missing`);
      continue;
    }
    const anchor = decodeURIComponent(url.hash.slice(1));
    if (anchor !== '' && target.endsWith('.html') && !anchors(target).has(anchor)) {
      fault(file, `"${ref}": ${path.basename(target)} has no element with id or name "${anchor}"`);
    }
  }
}

async function checkLayoutAndAccess(page, file, width) {
  const where = `${file} at ${width} px`;
  const size = await page.evaluate(() => {
    const wide = [...document.body.querySelectorAll('*')]
      .filter((e) => e.getBoundingClientRect().right > window.innerWidth + 0.5)
      .slice(0, 3).map((e) => e.tagName.toLowerCase() + (e.className ? '.' + e.className : ''));
    return { scrollWidth: document.scrollingElement.scrollWidth, innerWidth: window.innerWidth, wide };
  });
  if (size.scrollWidth > size.innerWidth) {
    fault(where, `the page is ${size.scrollWidth} px wide in a window of ${size.innerWidth} px` +
      ` (too wide: ${size.wide.join(', ')}); a reader must scroll sideways`);
  }
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
    await page.evaluate(AXE_SOURCE);
  }
  const result = await page.evaluate((tags) => window.axe.run(document,
    { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] }), AXE_TAGS);
  for (const v of result.violations) {
    const nodes = v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ');
    fault(where, `accessibility: ${v.id}: ${v.help} (${nodes})`);
  }
}

async function checkPages(page) {
  for (const file of options.pages) {
    for (const width of WIDTHS) {
      await page.setViewport({ width, height: 800 });
      const response = await page.goto(pageUrl(file), { waitUntil: 'load' });
      if (response !== null && response.status() >= 400) {
        fault(file, `the page could not be loaded (status ${response.status()})`);
        break;
      }
      const modern = await page.evaluate(() =>
        document.querySelector('meta[name="generator" i][content="Rootweave"]') !== null);
      if (width === WIDTHS[0]) {
        await checkLinks(page, file);
      }
      if (!modern) {
        break;
      }
      await checkLayoutAndAccess(page, file, width);
    }
  }
}

// Types the query one key at a time and times, in the page, the first result link of the
// expected name after the last key press.
async function searchOnce(page) {
  await page.goto(pageUrl(options.searchPage), { waitUntil: 'load' });
  const input = 'form.search input[name="q"]';
  if (await page.$(input) === null) {
    fault(options.searchPage, 'has no search form');
    return null;
  }
  await page.evaluate((expect) => {
    const timing = { lastKey: 0, first: 0 };
    window.rwTiming = timing;
    window.addEventListener('keydown', () => { timing.lastKey = performance.now(); timing.first = 0; },
      true);
    const results = document.getElementById('search-results');
    new MutationObserver(() => {
      if (timing.first === 0 && [...results.querySelectorAll('a')].some((a) => a.textContent === expect)) {
        timing.first = performance.now();
      }
    }).observe(results, { childList: true, subtree: true, characterData: true });
  }, options.expect);
  await page.click(input);
  await page.type(input, options.search, { delay: 40 });
  try {
    await page.waitForFunction(() => window.rwTiming.first > 0, { timeout: 5000 });
  } catch {
    const said = await page.evaluate(() => document.getElementById('search-results')?.innerText ?? '');
    fault(options.searchPage, `searching "${options.search}" showed no link "${options.expect}"` +
      ` (the results say: ${JSON.stringify(said)})`);
    return null;
  }
  return page.evaluate(() => window.rwTiming.first - window.rwTiming.lastKey);
}

async function checkSearch(page) {
  await page.setViewport({ width: WIDTHS[0], height: 800 });
  const times = [];
  for (let run = 0; run < (options.bench ? BENCH_RUNS : 1); run += 1) {
    const ms = await searchOnce(page);
    if (ms === null) return;
    times.push(ms);
    console.log(`search "${options.search}" on ${options.searchPage}: "${options.expect}" shown ` +
      `${ms.toFixed(1)} ms after the last key press`);
  }
  if (options.bench) {
    const median = [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
    console.log(`search median: ${median.toFixed(1)} ms (budget ${BENCH_BUDGET_MS} ms)`);
    if (median > BENCH_BUDGET_MS) {
      fault(options.searchPage, `the first result took ${median.toFixed(1)} ms, more than ${BENCH_BUDGET_MS} ms`);
    }
  }
}

async function checkFolding(page) {
  const cases = JSON.parse(fs.readFileSync(options.foldCases, 'utf8'));
  await page.goto(pageUrl(options.searchPage), { waitUntil: 'load' });
  await page.waitForFunction(() => typeof window.rwFold === 'function', { timeout: 5000 });
  const folded = await page.evaluate((texts) => texts.map((t) => window.rwFold(t)), cases.map((c) => c[0]));
  cases.forEach(([text, expected], i) => {
    if (folded[i] !== expected) {
      fault('search folding', `${JSON.stringify(text)} folds to ${JSON.stringify(folded[i])} in the ` +
        `browser, ${JSON.stringify(expected)} in the program`);
    }
  });
  console.log(`search folding: ${cases.length} texts compared`);
}

async function main() {
  const executablePath = process.env.CHROMIUM ?? '/usr/bin/chromium';
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'rw-chromium-'));
  const browser = await puppeteer.launch({ executablePath, headless: true, userDataDir,
    args: CHROMIUM_FLAGS });
  try {
    const page = await browser.newPage();
    // Only the site's own files load: nothing leaves the machine.
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      const url = new URL(request.url());
      const local = url.protocol === 'file:' || url.protocol === 'data:' ||
        (options.base !== null && url.origin === new URL(options.base).origin);
      if (local) request.continue(); else request.abort();
    });
    page.on('pageerror', (error) => fault(page.url(), `script error: ${error.message}`));
    if (!options.bench) {
      await checkPages(page);
    }
    if (options.search !== null) {
      await checkSearch(page);
    }
    if (options.foldCases !== null) {
      await checkFolding(page);
    }
  } finally {
    await browser.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
  console.log(`${options.pages.length} pages checked, ${faults.length} faults`);
  process.exit(faults.length === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(`check-pages: ${error.stack ?? error}`);
  process.exit(2);
});
