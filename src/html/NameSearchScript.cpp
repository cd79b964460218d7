// The name search script of the Modern pages (see NameSearch.h for the files it reads and
// the markup it works on). Plain ES2015 in ASCII, no library: the page stays usable without
// it, and it runs from file:// as from any web host.
#include "html/NameSearchScript.h"

namespace rw::html {

// Returns a view of a raw string literal, which has static storage, so the view stays valid for
// the whole program. The marks sit unquoted in the script, so whatever fills them must put
// JavaScript literals there. In chunkKey, with "sm" among the split keys, "smith" reads chunk
// "smi": n grows from 2 to 3 because the word is longer than two characters. A lone "sm" stays
// "sm". fileKey keeps a to z and 0 to 9 and turns any other character into its hexadecimal code
// point between underscores, so chunk file names stay ASCII.
std::string_view SearchScriptTemplate() {
    // begin hooks the form once the DOM is ready. loadManifest adds names.js as a script tag,
    // whose call to rwNameKeys stores the split keys, full words and chunk counts, then reruns
    // update. update folds the query into words and picks a chunk with bestChunk: a complete chunk
    // beats a partial one, and then the smaller count wins. It adds names-<fileKey>.js the first
    // time that chunk is needed. Once rwNames has stored the chunk, update keeps each entry in
    // which every query word starts some folded word of the name. The scan stops at SHOWN + 1
    // matches, enough for found to say "More than".
    return R"JS(// Rootweave name search: finds anyone by name in the site's name index files.
(function () {
  'use strict';
  const PREFIX = @PREFIX@;
  const SHOWN = @SHOWN@;
  const LETTERS = @LETTERS@;
  const LETTER_RE = /[@LETTER_CLASS@]/g;
  const MARKS = /\p{M}/gu;
  const SEPARATORS = /[^\p{L}\p{N}]+/u;

  // The folding of the program: lower case, marks removed, letters of the table spelled out.
  function fold(text) {
    return String(text).toLowerCase().normalize('NFD').replace(MARKS, '')
      .replace(LETTER_RE, (c) => LETTERS[c]).normalize('NFC');
  }
  function words(text) {
    return fold(text).split(SEPARATORS).filter((w) => w !== '');
  }
  function length(word) {
    return Array.from(word).length;
  }
  function start(word, n) {
    return Array.from(word).slice(0, n).join('');
  }
  function fileKey(key) {
    return Array.from(key).map((c) => (/^[a-z0-9]$/.test(c) ? c : '_' + c.codePointAt(0).toString(16) + '_')).join('');
  }

  let manifest = null; // {split, full, keys}: split keys, full words, each chunk's people
  let manifestState = 'none'; // none, loading, failed
  const chunks = new Map(); // key -> 'loading', 'failed' or its entries {row, words}
  let input = null;
  let results = null;
  let status = null;
  let list = null;

  function load(src, failed) {
    const script = document.createElement('script');
    script.src = src;
    script.onerror = failed;
    document.head.appendChild(script);
  }

  window.rwFold = fold;
  window.rwNameKeys = function (m) {
    manifest = { split: new Set(m.split), full: new Set(m.full), keys: new Map(Object.entries(m.keys)) };
    update();
  };
  window.rwNames = function (key, rows) {
    chunks.set(key, rows.map((row) => ({ row: row, words: null })));
    update();
  };

  function loadManifest() {
    if (manifest === null && manifestState === 'none') {
      manifestState = 'loading';
      load(PREFIX + 'names.js', () => { manifestState = 'failed'; update(); });
    }
  }

  // The chunk that lists a word: its first two characters, or more where the index was split.
  function chunkKey(word) {
    let n = 2;
    let key = start(word, n);
    while (manifest.split.has(key) && length(word) > n) {
      n += 1;
      key = start(word, n);
    }
    return key;
  }

  function show(text, found) {
    status.textContent = text;
    if (list !== null) {
      list.remove();
      list = null;
    }
    if (found.length === 0) {
      return;
    }
    list = document.createElement('ul');
    list.className = 'search-list';
    for (const entry of found.slice(0, SHOWN)) {
      const [name, years, page, anchor] = entry.row;
      const item = document.createElement('li');
      const link = document.createElement('a');
      link.href = page + (anchor ? '#' + anchor : '');
      link.textContent = name;
      item.appendChild(link);
      if (years) {
        const span = document.createElement('span');
        span.className = 'years';
        span.textContent = years;
        item.append(' ', span);
      }
      list.appendChild(item);
    }
    results.appendChild(list);
  }

  // An entry's folded words, folded when first needed: a large chunk is scanned only as far
  // as the matches shown.
  function wordsOf(entry) {
    if (entry.words === null) {
      entry.words = words(entry.row[0]);
    }
    return entry.words;
  }

  function found(count, partial) {
    const more = partial ? ' Type more letters to find more people.' : '';
    if (count === 0) {
      return 'No one found.' + more;
    }
    if (count > SHOWN) {
      return 'More than ' + SHOWN + ' people found; the first ' + SHOWN +
        ' are shown. Type more letters to narrow the search.';
    }
    return (count === 1 ? '1 person found.' : count + ' people found.') + more;
  }

  // The chunk to read for a query. A chunk that lists everyone with a query word is
  // complete: the one listing the fewest people is read. A split or full key's chunk lists
  // the first people of its word, which answers a query of that word alone. For more words
  // a full word leads to the chunk of the word with another's first two characters; where no
  // chunk answers the query whole, the results are partial.
  function bestChunk(query) {
    let best = null;
    const consider = (key, partial) => {
      const count = manifest.keys.get(key) || 0;
      if (best === null || partial < best.partial || (partial === best.partial && count < best.count)) {
        best = { key: key, partial: partial, count: count };
      }
    };
    for (const word of query) {
      if (length(word) < 2) {
        continue;
      }
      const key = chunkKey(word);
      if (query.length === 1 || (!manifest.split.has(key) && !manifest.full.has(key))) {
        consider(key, false);
        continue;
      }
      if (manifest.full.has(key)) {
        for (const other of query) {
          if (other !== word && length(other) >= 2) {
            consider(key + '~' + start(other, 2), manifest.split.has(key));
          }
        }
      }
      consider(key, true);
    }
    return best;
  }

  function update() {
    if (input === null) {
      return;
    }
    const query = words(input.value);
    if (query.length === 0) {
      show('', []);
      return;
    }
    if (query.every((word) => length(word) < 2)) {
      show('Type at least two letters.', []);
      return;
    }
    if (manifest === null) {
      loadManifest();
      show(manifestState === 'failed' ? 'The list of names could not be loaded.' : 'Searching\u2026', []);
      return;
    }
    const best = bestChunk(query);
    if (best.count === 0) {
      show(found(0, best.partial), []);
      return;
    }
    const chunk = chunks.get(best.key);
    if (chunk === undefined) {
      chunks.set(best.key, 'loading');
      load(PREFIX + 'names-' + fileKey(best.key) + '.js', () => { chunks.set(best.key, 'failed'); update(); });
    }
    if (chunk === undefined || chunk === 'loading') {
      show('Searching\u2026', []);
      return;
    }
    if (chunk === 'failed') {
      show('The list of names could not be loaded.', []);
      return;
    }
    const matches = [];
    for (const entry of chunk) {
      if (query.every((q) => wordsOf(entry).some((w) => w.startsWith(q)))) {
        matches.push(entry);
        if (matches.length > SHOWN) {
          break;
        }
      }
    }
    show(found(matches.length, best.partial), matches);
  }

  function begin() {
    const form = document.querySelector('form.search');
    input = form && form.querySelector('input[name="q"]');
    results = document.getElementById('search-results');
    if (!input || !results) {
      input = null;
      return;
    }
    status = results.querySelector('.search-status');
    if (status === null) {
      status = document.createElement('div');
      status.className = 'search-status';
      status.setAttribute('role', 'status');
      results.appendChild(status);
    }
    input.addEventListener('focus', loadManifest);
    input.addEventListener('input', update);
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      update();
      const first = results.querySelector('a');
      if (first) {
        first.focus();
      }
    });
    const asked = new URLSearchParams(window.location.search).get('q');
    if (asked) {
      input.value = asked;
      update();
    }
  }

  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', begin);
  } else {
    begin();
  }
})();
)JS";
}

} // namespace rw::html
