// The name search script of the Modern pages (see NameSearch.h for the files it reads and
// the markup it works on). Plain ES2015 in ASCII, no library: the page stays usable without
// it, and it runs from file:// as from any web host.
#include "html/NameSearchScript.h"

namespace rw::html {

std::string_view SearchScriptTemplate() {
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

  let manifest = null; // {split, keys}: which chunks were split, which exist
  let manifestState = 'none'; // none, loading, failed
  const chunks = new Map(); // key -> 'loading', 'failed' or its entries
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
    manifest = { split: new Set(m.split), keys: new Set(m.keys) };
    update();
  };
  window.rwNames = function (key, rows) {
    chunks.set(key, rows.map((row) => ({ row: row, words: words(row[0]) })));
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

  function found(count, partial) {
    const more = partial ? ' Type more letters to find more people.' : '';
    if (count === 0) {
      return 'No one found.' + more;
    }
    const people = count === 1 ? '1 person found.' : count + ' people found.';
    if (count > SHOWN) {
      return people + ' The first ' + SHOWN + ' are shown; type more letters to narrow the search.';
    }
    return people + more;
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
    const longest = query.reduce((a, b) => (length(b) > length(a) ? b : a));
    if (length(longest) < 2) {
      show('Type at least two letters.', []);
      return;
    }
    if (manifest === null) {
      loadManifest();
      show(manifestState === 'failed' ? 'The list of names could not be loaded.' : 'Searching\u2026', []);
      return;
    }
    const key = chunkKey(longest);
    let entries = [];
    if (manifest.keys.has(key)) {
      const chunk = chunks.get(key);
      if (chunk === undefined) {
        chunks.set(key, 'loading');
        load(PREFIX + 'names-' + fileKey(key) + '.js', () => { chunks.set(key, 'failed'); update(); });
      }
      if (chunk === undefined || chunk === 'loading') {
        show('Searching\u2026', []);
        return;
      }
      if (chunk === 'failed') {
        show('The list of names could not be loaded.', []);
        return;
      }
      entries = chunk;
    }
    const matches = entries.filter((e) => query.every((q) => e.words.some((w) => w.startsWith(q))));
    show(found(matches.length, manifest.split.has(key)), matches);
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
