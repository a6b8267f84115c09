// Checks the sample host pages that page_samples writes: the Nu Html Checker
// on all of them in one Java run (any error or warning fails a page), then
// axe-core on each in one headless Chromium (WCAG 2.0 and 2.1, A and AA: any
// violation fails it), where the page must also decode whole in the encoding
// it declares. A page listed as not valid must be rejected by the Nu Html
// Checker instead, and axe-core must find the faults of a known bad page:
// both show that the checks catch faults at all.
//
// Then WordPress: many users paste the fragment into WordPress, which saves
// what an author writes through its post filter (wp_kses_post). Each page's
// fragment goes through that filter (wp-kses-post.php, with Debian's
// WordPress), and Chromium must draw the host page with the filtered fragment
// exactly as with the fragment itself, at a desktop's and at a phone's width;
// with the texts that only screen readers read taken out, it must draw it the
// same again (they show nothing and take no room); and its tables, headers
// and cells must read as before in Chromium's accessibility tree. WordPress
// serves its pages in UTF-8, so both are drawn from the page's text in UTF-8.
// The page with the filtered fragment goes to the Nu Html Checker and axe-core
// as well, and its months side by side must still stand in their row.
//
// Then the post as WordPress shows it: the saved fragment through the filters
// WordPress hooks on the_content for a post of the classic editor
// (wp-the-content.php: wptexturize, wpautop, ...). The page it makes must draw
// as the fragment itself, read the same, pass both checkers and keep its row,
// and the calendar must survive in its markup: every cell's text, title,
// classes and inline style, the marks' words, the legend, one notes list per
// month with the same items, the page's whole text unchanged by wptexturize,
// and no paragraph or line break put inside a table, a list or a legend. Two
// changes are known, and reported without failing the page (knownChange).
// The
// classic page, whose <CENTER> the filter drops, must draw differently: the
// comparison catches a lost style at all.
//
// Each month's notes list is read once: no cell of Chromium's accessibility
// tree says a note's own words again, in its name or its description.
//
// A page whose months stand side by side must show them so: in reading order
// in rows, none over another, two or more in the first row at a desktop's
// width, wrapped at a phone's without a sideways scroll, and what the host
// page has after them below them all.
//
// Today's HTML allows UTF-8 documents only: the Nu Html Checker calls any
// other charset an error and reads the bytes as UTF-8. So it gets a Shift_JIS
// page decoded to UTF-8 (by the web's own decoder) with its charset changed to
// match: the same markup, character for character. The browser gets the
// Shift_JIS bytes themselves, and must find every byte a character.
//
//   node check-pages.mjs --samples PROGRAM [--out FOLDER] [--php PHP] [--wp-includes FOLDER]
//   node check-pages.mjs --screenshot PNG --samples PROGRAM [--case NAME]
//
// Chromium is taken from $CHROMIUM, else from PATH; Java and PHP from PATH.
// WordPress's wp-includes is Debian's unless --wp-includes names another.
// With --out, the pictures of a page that WordPress changes are kept there.

import { execFile, execFileSync, spawn } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs, promisify } from 'node:util';

const require = createRequire(import.meta.url);
const vnuJar = String(require('vnu-jar'));
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const puppeteer = (await import('puppeteer-core')).default;

const axeTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];
// Pages checked at once in the one browser, while Java checks the markup.
const browserTabs = 4;

// The host pages' charset declarations, as page_samples writes them.
const charsetDeclaration = {
  'Shift_JIS': '<meta charset="Shift_JIS">',
  'UTF-8': '<meta charset="UTF-8">',
};

const { values: options } = parseArgs({
  options: {
    samples: { type: 'string' },
    out: { type: 'string' },
    screenshot: { type: 'string' },
    case: { type: 'string', default: 'mark-days-utf8' },
    php: { type: 'string', default: 'php' },
    'wp-includes': { type: 'string', default: '/usr/share/wordpress/wp-includes' },
  },
});
if (!options.samples) {
  console.error('usage: check-pages.mjs --samples PROGRAM [--out FOLDER] [--screenshot PNG]');
  process.exit(2);
}

const ksesScript = join(dirname(fileURLToPath(import.meta.url)), 'wp-kses-post.php');
const theContentScript = join(dirname(fileURLToPath(import.meta.url)), 'wp-the-content.php');
// The widths WordPress's pages are compared at: a desktop's and a phone's.
const compareWidths = [1024, 360];
// The texts that only screen readers read, as the page marks them.
const hiddenTextSelector = '.sorvane-hidden';

function findOnPath(name) {
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    const candidate = join(folder, name);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${name} is not on PATH`);
}

function launchBrowser() {
  const userDataDir = mkdtempSync(join(tmpdir(), 'sorvane-chromium-'));
  // Chromium refuses to start as root with its sandbox on; nobody else needs it off.
  const asRoot = process.getuid?.() === 0;
  return puppeteer
    .launch({
      executablePath: process.env.CHROMIUM || findOnPath('chromium'),
      headless: true,
      userDataDir,
      args: [
        '--headless',
        '--disable-gpu',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        ...(asRoot ? ['--no-sandbox'] : []),
      ],
    })
    .then((browser) => ({
      browser,
      close: async () => {
        await browser.close();
        rmSync(userDataDir, { recursive: true, force: true });
      },
    }));
}

// Returns the file the Nu Html Checker reads for case `c`: the page itself when
// it is UTF-8, else its text decoded and re-declared as UTF-8 beside it.
function markupFile(c) {
  if (c.encoding === 'UTF-8') return c.path;
  // A byte that is no character becomes U+FFFD here; the browser check reports it.
  const text = new TextDecoder(c.encoding).decode(readFileSync(c.path));
  if (!text.includes(charsetDeclaration[c.encoding])) {
    throw new Error(`${c.file} does not declare ${c.encoding}`);
  }
  const file = `${c.path}.as-utf8.html`;
  writeFileSync(file, text.replace(charsetDeclaration[c.encoding], charsetDeclaration['UTF-8']));
  return file;
}

// Runs vnu once on every case; returns, per case path, its failing messages:
// errors and warnings (info messages that are not warnings are no fault).
async function checkMarkup(cases) {
  const pathOf = new Map(cases.map((c) => [markupFile(c), c.path]));
  const files = [...pathOf.keys()];
  let stdout;
  try {
    ({ stdout } = await promisify(execFile)(
      'java',
      ['-jar', vnuJar, '--format', 'json', '--stdout', ...files],
      { encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 },
    ));
  } catch (error) {
    // vnu exits 1 when it reports errors; its report is still on stdout.
    if (error.stdout === undefined || error.code !== 1) throw error;
    ({ stdout } = error);
  }
  let report;
  try {
    report = JSON.parse(stdout);
  } catch {
    throw new Error(`the Nu Html Checker gave no report:\n${stdout}`);
  }
  const byCase = new Map(cases.map((c) => [c.path, []]));
  for (const message of report.messages) {
    const isWarning = message.type === 'info' && message.subType === 'warning';
    if (message.type === 'info' && !isWarning) continue;
    const where = message.lastLine ? ` (line ${message.lastLine})` : '';
    const text = `vnu ${isWarning ? 'warning' : message.type}${where}: ${message.message}`;
    const path = message.url ? pathOf.get(new URL(message.url).pathname) : undefined;
    if (!path) throw new Error(`the Nu Html Checker: ${text} (${message.url ?? 'no file'})`);
    byCase.get(path).push(text);
  }
  return byCase;
}

// Runs axe-core on the page in `page`; returns its violations as lines.
async function axeViolations(page) {
  await page.addScriptTag({ content: axeSource });
  const violations = await page.evaluate(async (tags) => {
    const results = await globalThis.axe.run(document, {
      runOnly: { type: 'tag', values: tags },
      resultTypes: ['violations'],
    });
    return results.violations.map((v) => ({
      id: v.id,
      help: v.help,
      targets: v.nodes.map((n) => n.target.join(' ')),
    }));
  }, axeTags);
  return violations.map(
    (v) => `axe ${v.id}: ${v.help} (${v.targets.length} nodes, first: ${v.targets[0]})`,
  );
}

// Opens case `c` in the browser: the encoding it was read in must be the
// declared one, with no character lost to a bad byte; then axe-core judges it.
async function checkInBrowser(browser, c) {
  const page = await browser.newPage();
  try {
    await page.goto(pathToFileURL(c.path).href, { waitUntil: 'load' });
    const { characterSet, replaced } = await page.evaluate(() => ({
      characterSet: document.characterSet,
      replaced: document.documentElement.outerHTML.includes('\uFFFD'),
    }));
    const problems = [];
    if (characterSet.toLowerCase() !== c.encoding.toLowerCase()) {
      problems.push(`chromium read the page as ${characterSet}, not ${c.encoding}`);
    }
    if (replaced) problems.push('chromium found bytes that are no character');
    return [...problems, ...(await axeViolations(page))];
  } finally {
    await page.close();
  }
}

// A page with faults that the chosen rules name (no language, an image
// without a text, a field without a label): axe-core must report them, or the
// checks above prove nothing.
async function axeCatchesFaults(browser) {
  const page = await browser.newPage();
  try {
    await page.setContent(
      '<!DOCTYPE html><html><head><title>x</title></head>' +
        '<body><img src="data:,"><input type="text"></body></html>',
    );
    const found = (await axeViolations(page)).map((v) => v.split(':')[0]);
    const wanted = ['axe html-has-lang', 'axe image-alt', 'axe label'];
    return wanted.filter((w) => !found.includes(w)).map((w) => `${w} was not reported`);
  } finally {
    await page.close();
  }
}

// Returns `text` as the PHP program `script` of WordPress's leaves it.
function runWordPress(script, text) {
  return new Promise((resolvePromise, reject) => {
    const php = spawn(options.php, [script, options['wp-includes']], {
      stdio: ['pipe', 'pipe', 'inherit'],
    });
    const chunks = [];
    php.stdout.on('data', (chunk) => chunks.push(chunk));
    php.on('error', reject);
    php.on('close', (code) => {
      if (code === 0) resolvePromise(Buffer.concat(chunks).toString('utf8'));
      else reject(new Error(`${script} exited with ${code}`));
    });
    php.stdin.end(text, 'utf8');
  });
}

// Returns the text of case `c`'s host page in UTF-8 (declared so) and its
// fragment: the body's content, as page_samples wrote it.
function pageInUtf8(c) {
  const text = new TextDecoder(c.encoding).decode(readFileSync(c.path));
  const open = '<body>\r\n';
  const start = text.indexOf(open) + open.length;
  const end = text.lastIndexOf('</body>');
  if (start < open.length || end < start) throw new Error(`${c.file} has no body`);
  return {
    before: text
      .slice(0, start)
      .replace(charsetDeclaration[c.encoding], charsetDeclaration['UTF-8']),
    fragment: text.slice(start, end),
    after: text.slice(end),
  };
}

// Returns the pictures of the page in `file` at each of compareWidths, the
// whole page; with `withoutHidden`, after the texts that only screen readers
// read have been taken out.
async function pictures(browser, file, withoutHidden) {
  const page = await browser.newPage();
  try {
    const shots = [];
    for (const width of compareWidths) {
      await page.setViewport({ width, height: 600 });
      await page.goto(pathToFileURL(file).href, { waitUntil: 'load' });
      if (withoutHidden) {
        await page.evaluate((selector) => {
          for (const element of document.querySelectorAll(selector)) element.remove();
        }, hiddenTextSelector);
      }
      shots.push({ width, png: Buffer.from(await page.screenshot({ fullPage: true })) });
    }
    return shots;
  } finally {
    await page.close();
  }
}

// Returns what screen readers read of the tables in `file`: each table's,
// header's and cell's role and name in Chromium's accessibility tree.
async function readings(browser, file) {
  const page = await browser.newPage();
  try {
    await page.goto(pathToFileURL(file).href, { waitUntil: 'load' });
    const read = [];
    const walk = (node) => {
      if (['table', 'columnheader', 'cell'].includes(node.role)) {
        read.push(`${node.role} ${node.name}`);
      }
      for (const child of node.children ?? []) walk(child);
    };
    walk(await page.accessibility.snapshot({ interestingOnly: false }));
    return read;
  } finally {
    await page.close();
  }
}

// Returns the faults of case `c`'s notes as Chromium's accessibility tree
// reads them: each month's notes list is read once, so no cell says a note's
// own words, in its name or its description (a title). A note's own words are
// what follows its day: its note after "：", or the whole reason where the
// legend does not hold it (a period's name); a kind of day (臨時休業) is the
// cell's own.
async function checkNotesReadOnce(browser, c) {
  const page = await browser.newPage();
  try {
    await page.goto(pathToFileURL(c.path).href, { waitUntil: 'load' });
    const ownWords = await page.evaluate(() => {
      const legends = [...document.querySelectorAll('.sorvane-legend')].map((l) => l.textContent);
      const words = [];
      for (const item of document.querySelectorAll('.sorvane-notes li')) {
        const reason = item.textContent.slice(item.textContent.indexOf(' ') + 1);
        const noted = reason.indexOf('：');
        if (noted >= 0) words.push(reason.slice(noted + 1));
        else if (!legends.some((legend) => legend.includes(reason))) words.push(reason);
      }
      return words;
    });
    const problems = [];
    const walk = (node) => {
      if (node.role === 'cell') {
        const heard = `${node.name ?? ''} ${node.description ?? ''}`;
        for (const words of ownWords) {
          if (heard.includes(words)) problems.push(`notes: a cell reads "${words}" again`);
        }
      }
      for (const child of node.children ?? []) walk(child);
    };
    walk(await page.accessibility.snapshot({ interestingOnly: false }));
    return problems;
  } finally {
    await page.close();
  }
}

// Puts case `c`'s fragment through WordPress's filter, then through the
// filters of a post shown; writes its host page in UTF-8 with the fragment,
// with the filtered fragment and with the fragment shown, and returns all three.
async function postToWordPress(c) {
  const { before, fragment, after } = pageInUtf8(c);
  const filtered = await runWordPress(ksesScript, fragment);
  const displayed = await runWordPress(theContentScript, filtered);
  const original = `${c.path}.wp-before.html`;
  const posted = `${c.path}.wp-after.html`;
  const shown = `${c.path}.wp-shown.html`;
  writeFileSync(original, before + fragment + after);
  writeFileSync(posted, before + filtered + after);
  writeFileSync(shown, before + displayed + after);
  return { original, posted, shown };
}

// Returns the calendar in `file` as lines to compare: each table's caption and
// cells (tag, classes, inline style, title, text, marks), each legend's
// entries, each notes list's items, the places where a paragraph or a line
// break stands inside a table, a list or a legend, and the page's whole text.
async function calendarLines(browser, file) {
  const page = await browser.newPage();
  try {
    await page.goto(pathToFileURL(file).href, { waitUntil: 'load' });
    return await page.evaluate(() => {
      const lines = [];
      const parts = (e) =>
        [e.tagName, e.className, e.style.cssText, e.title, e.textContent].join(' | ');
      for (const [t, table] of document.querySelectorAll('table').entries()) {
        lines.push(`table ${t} caption ${table.caption?.textContent ?? '(none)'}`);
        for (const [r, row] of [...table.rows].entries()) {
          for (const [i, cell] of [...row.cells].entries()) {
            const marks = [...cell.querySelectorAll('.sorvane-mark')].map(parts);
            lines.push(`table ${t} row ${r} cell ${i}: ${parts(cell)} marks ${marks.join(', ')}`);
          }
        }
      }
      for (const [l, legend] of document.querySelectorAll('.sorvane-legend').entries()) {
        lines.push(`legend ${l}: ${parts(legend)}`);
        for (const entry of legend.children) lines.push(`legend ${l} entry: ${parts(entry)}`);
      }
      for (const [n, notes] of document.querySelectorAll('.sorvane-notes').entries()) {
        lines.push(`notes ${n}: ${notes.tagName} ${notes.children.length} items`);
        for (const item of notes.children) lines.push(`notes ${n} item: ${parts(item)}`);
      }
      const inside = 'table, ul, ol, .sorvane-legend';
      for (const e of document.querySelectorAll('p, br')) {
        const holder = e.parentElement.closest(inside);
        if (holder) lines.push(`a ${e.tagName} inside ${holder.tagName}.${holder.className}`);
      }
      lines.push(`text: ${document.body.innerText}`);
      return lines;
    });
  } finally {
    await page.close();
  }
}

// Compares the calendar of the page WordPress shows to that of the fragment
// itself; returns the first line that differs, if any.
async function checkShownCalendar(browser, c, { original, shown }) {
  // Without business days the page keeps its bytes: its "-" may show as "–".
  const read = async (file) =>
    (await calendarLines(browser, file)).map((line) =>
      c.businessDays ? line : line.replaceAll('\u2013', '-'),
    );
  const [expected, seen] = [await read(original), await read(shown)];
  if (!expected.some((line) => line.startsWith('table '))) return ['shown: no table'];
  const changed = expected.findIndex((line, i) => line !== seen[i]);
  if (changed < 0 && expected.length === seen.length) return [];
  const at = changed >= 0 ? changed : Math.min(expected.length, seen.length);
  return [`shown: "${seen[at] ?? '(nothing)'}" for "${expected[at] ?? '(nothing)'}"`];
}

// Compares Chromium's pictures and accessibility tree of case `c`'s host page
// with the filtered fragment `posted` (or the fragment shown) to those with the
// fragment itself, runs axe-core on it, and for months side by side checks
// their row; returns the faults, each starting with `kind`.
async function checkAfterWordPress(browser, c, { original, posted }, kind = 'wordpress') {
  const expected = await pictures(browser, original, false);
  const problems = [];
  const compare = async (shots, what, suffix) => {
    for (const [i, shot] of shots.entries()) {
      if (shot.png.equals(expected[i].png)) continue;
      problems.push(`${kind}: ${what} draws differently at ${shot.width} px`);
      if (keepPages) {
        writeFileSync(`${c.path}.wp-${expected[i].width}.png`, expected[i].png);
        writeFileSync(`${c.path}.wp-${kind}-${suffix}-${shot.width}.png`, shot.png);
      }
    }
  };
  await compare(await pictures(browser, posted, false), 'the filtered page', 'after');
  await compare(await pictures(browser, posted, true), 'the filtered page less its hidden texts',
    'unread');
  const [heard, heardAfter] = [await readings(browser, original), await readings(browser, posted)];
  if (heard.length === 0) problems.push(`${kind}: the accessibility tree holds no table`);
  const changed = heard.findIndex((r, i) => r !== heardAfter[i]);
  if (changed >= 0 || heard.length !== heardAfter.length) {
    const at = changed >= 0 ? changed : Math.min(heard.length, heardAfter.length);
    problems.push(`${kind}: the filtered page reads "${heardAfter[at]}" for "${heard[at]}"`);
  }
  const page = await browser.newPage();
  try {
    await page.goto(pathToFileURL(posted).href, { waitUntil: 'load' });
    problems.push(...(await axeViolations(page)).map((v) => `${kind}: ${v}`));
  } finally {
    await page.close();
  }
  problems.push(...(await checkRow(browser, c, posted)).map((p) => `${kind}: ${p}`));
  return problems;
}

// Returns how the months of case `c`, side by side, fall short of a row that
// wraps in its host page `file`; nothing for months one below another.
async function checkRow(browser, c, file) {
  if (!c.sideBySide) return [];
  const page = await browser.newPage();
  const problems = [];
  try {
    for (const width of compareWidths) {
      await page.setViewport({ width, height: 600 });
      await page.goto(pathToFileURL(file).href, { waitUntil: 'load' });
      const seen = await page.evaluate(() => {
        const after = document.createElement('p');
        after.textContent = 'その後の段落';
        document.body.append(after);
        const box = (e) => {
          const r = e.getBoundingClientRect();
          return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
        };
        return {
          tables: [...document.querySelectorAll('table')].map(box),
          after: box(after),
          viewport: document.documentElement.clientWidth,
          scrolled: document.documentElement.scrollWidth,
        };
      });
      const { tables } = seen;
      const at = `at ${width} px`;
      if (tables.length !== c.months) problems.push(`row: ${tables.length} tables ${at}`);
      for (const [i, t] of tables.entries()) {
        for (const u of tables.slice(i + 1)) {
          const overlap =
            t.left < u.right && u.left < t.right && t.top < u.bottom && u.top < t.bottom;
          if (overlap) problems.push(`row: two months overlap ${at}`);
        }
        const next = tables[i + 1];
        if (next && !(next.top === t.top ? next.left >= t.right : next.top >= t.bottom)) {
          problems.push(`row: month ${i + 2} is not after month ${i + 1} ${at}`);
        }
      }
      const rows = new Set(tables.map((t) => t.top)).size;
      if (width === compareWidths[0] && c.months > 1 && rows === c.months) {
        problems.push(`row: the months are not side by side ${at}`);
      }
      if (width !== compareWidths[0] && c.months > 2 && rows === 1) {
        problems.push(`row: the months do not wrap ${at}`);
      }
      if (seen.scrolled > seen.viewport) problems.push(`row: the page scrolls sideways ${at}`);
      if (seen.after.top < Math.max(...tables.map((t) => t.bottom))) {
        problems.push(`row: what follows the months is beside them ${at}`);
      }
    }
    return problems;
  } finally {
    await page.close();
  }
}

// The changes that WordPress's display filters are known to make, and why
// they are left; returns the reason for `problem` of case `c`, if it is one.
function knownChange(c, problem) {
  if (!problem.startsWith('shown: ')) return undefined;
  // A page without business days keeps its bytes, and its "-" fill shows as "–".
  const dashShown = /draws differently|reads "/;
  if (!c.businessDays && c.dashFill && dashShown.test(problem)) {
    return 'wptexturize shows the fill "-" of a page without 営業日 as "–"';
  }
  // The rules' comment ends the page, and wpautop wraps it in an empty
  // paragraph, whose margin only months side by side do not take in.
  if (c.businessDays && c.sideBySide && /draws differently at 360 px/.test(problem)) {
    return 'wpautop puts the rules comment in an empty <p>, 8 px more below the row';
  }
  return undefined;
}

// Returns fn of each item, in order, running at most `width` at once.
async function mapInTurns(items, width, fn) {
  const results = new Array(items.length);
  let next = 0;
  const worker = async () => {
    while (next < items.length) {
      const i = next++;
      results[i] = await fn(items[i]);
    }
  };
  await Promise.all(Array.from({ length: Math.min(width, items.length) }, worker));
  return results;
}

// Shows case `file` as a reader would see it: the page at a desktop width,
// cut to its tables, legends and notes with a margin, at twice the pixels for sharp text.
async function takeScreenshot(browser, file, png) {
  const page = await browser.newPage();
  try {
    await page.setViewport({ width: 480, height: 360, deviceScaleFactor: 2 });
    await page.goto(pathToFileURL(file).href, { waitUntil: 'load' });
    const clip = await page.evaluate(() => {
      const margin = 16;
      const shown = document.querySelectorAll('table, .sorvane-legend, .sorvane-notes');
      const boxes = [...shown].map((t) => t.getBoundingClientRect());
      const top = Math.max(0, Math.min(...boxes.map((b) => b.top)) - margin);
      const bottom = Math.max(...boxes.map((b) => b.bottom)) + margin;
      return { x: 0, y: top, width: window.innerWidth, height: bottom - top };
    });
    await page.screenshot({ path: png, clip });
  } finally {
    await page.close();
  }
}

const keepPages = Boolean(options.out);
const folder = resolve(options.out ?? mkdtempSync(join(tmpdir(), 'sorvane-pages-')));
execFileSync(resolve(options.samples), [folder], { stdio: 'inherit' });
const cases = JSON.parse(readFileSync(join(folder, 'cases.json'), 'utf8')).map((c) => ({
  ...c,
  path: join(folder, c.file),
}));

if (!cases.some((c) => c.valid)) throw new Error(`${folder}/cases.json lists no page to accept`);

const { browser, close } = await launchBrowser();
let failed = 0;
try {
  if (options.screenshot) {
    const shown = cases.find((c) => c.name === options.case);
    if (!shown) throw new Error(`no case named ${options.case}`);
    await takeScreenshot(browser, shown.path, resolve(options.screenshot));
    console.log(`${options.screenshot}: ${shown.name}`);
  } else {
    // WordPress's pages go to the Nu Html Checker too, in the same run.
    const posts = await mapInTurns(cases, browserTabs * 2, postToWordPress);
    const postedCases = posts.map(({ posted }) => ({ path: posted, encoding: 'UTF-8' }));
    const shownCases = posts.map(({ shown }) => ({ path: shown, encoding: 'UTF-8' }));
    const markupChecked = checkMarkup([...cases, ...postedCases, ...shownCases]);
    // Its failure is thrown where it is awaited, after the browser has done.
    markupChecked.catch(() => {});
    const inBrowser = await mapInTurns([...cases.keys()], browserTabs, async (i) => [
      ...(await checkInBrowser(browser, cases[i])),
      ...(await checkRow(browser, cases[i], cases[i].path)),
      ...(await checkNotesReadOnce(browser, cases[i])),
      ...(await checkAfterWordPress(browser, cases[i], posts[i])),
      ...(cases[i].valid
        ? [
            ...(await checkAfterWordPress(
              browser,
              cases[i],
              { original: posts[i].original, posted: posts[i].shown },
              'shown',
            )),
            ...(await checkShownCalendar(browser, cases[i], posts[i])),
          ]
        : []),
    ]);
    const markup = await markupChecked;
    for (const [i, c] of cases.entries()) {
      const found = [
        ...markup.get(c.path),
        ...markup.get(postedCases[i].path).map((p) => `wordpress: ${p}`),
        ...(c.valid ? markup.get(shownCases[i].path).map((p) => `shown: ${p}`) : []),
        ...inBrowser[i],
      ];
      const known = c.valid ? found.filter((p) => knownChange(c, p)) : [];
      const problems = found.filter((p) => !known.includes(p));
      // A page that must be rejected: by the Nu Html Checker, and WordPress changes it.
      const rejected = ['vnu ', 'wordpress: the filtered page draws'].every((kind) =>
        problems.some((p) => p.startsWith(kind)),
      );
      const ok = c.valid ? problems.length === 0 : rejected;
      if (!ok) failed += 1;
      const note = c.valid ? '' : ` (must be rejected: ${problems.length} problems)`;
      console.log(`${ok ? 'ok  ' : 'FAIL'} ${c.name}${note}`);
      if (c.valid) for (const p of problems) console.log(`       ${p}`);
      for (const p of known) console.log(`       known: ${p} (${knownChange(c, p)})`);
      if (!c.valid && !ok) {
        console.log('       the Nu Html Checker accepted it, or WordPress changed nothing:');
        for (const p of problems) console.log(`       ${p}`);
      }
    }
    const missed = await axeCatchesFaults(browser);
    if (missed.length > 0) failed += 1;
    console.log(`${missed.length === 0 ? 'ok  ' : 'FAIL'} axe-finds-known-faults`);
    for (const m of missed) console.log(`       ${m}`);
    console.log(`${cases.length + 1 - failed} passed, ${failed} failed`);
  }
} finally {
  await close();
  if (!keepPages) rmSync(folder, { recursive: true, force: true });
}
process.exitCode = failed === 0 ? 0 : 1;
