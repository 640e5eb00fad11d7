// lumivex-fade: Lumivex's fades for JavaScript. The lines come from the same code as the
// lumivex-cli command line, compiled to WebAssembly, so they are the same bytes; so are
// the error messages.
(function (root, factory) {
  if (typeof module === 'object' && module.exports) {
    module.exports = factory(require('./lumivex_fade.js'));
  } else {
    root.LumivexFade = factory(root.createLumivexFade);
  }
})(typeof self !== 'undefined' ? self : this, function (createModule) {
  'use strict';

  // Options about files, terminals and streams of lines: a page or a program has none.
  const NOT_OFFERED = ['html', 'show', 'encoding', 'inputEncoding', 'onBadLine'];

  // "maxLength" -> "--max-length": the command line's option for a field.
  function optionName(field) {
    return '--' + field.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase());
  }

  // The command line's words for a command, its options and the text (always last, after
  // "--", so that a text starting with "-" stays text).
  function commandWords(command, text, options) {
    if (typeof text !== 'string') throw new TypeError('the text must be a string');
    const words = [command];
    for (const [field, value] of Object.entries(options || {})) {
      if (NOT_OFFERED.includes(field)) {
        throw new Error(optionName(field) + ' is a command-line option only');
      }
      if (value === undefined || value === null || value === false) continue;
      const name = optionName(field);
      if (value === true) {
        words.push(name);
      } else if (Array.isArray(value)) {
        words.push(name, value.join(','));
      } else {
        words.push(name, String(value));
      }
    }
    words.push('--', text);
    return words;
  }

  function bind(module) {
    function take(vector) {
      const items = [];
      for (let i = 0; i < vector.size(); ++i) items.push(vector.get(i));
      vector.delete();
      return items;
    }

    // Runs the command; the lines and the notes (what lumivex-cli says on standard error),
    // or an Error with the command line's message. With `looks`, also the line as its chat
    // shows it (runs of { text, color, style }) and its length as the budget counts it
    // (the longest line's, in the chat's unit).
    function run(command, text, options, looks) {
      const words = new module.Words();
      let result;
      try {
        for (const word of commandWords(command, text, options)) words.push_back(word);
        result = module.runFadeWords(words, Boolean(looks));
      } finally {
        words.delete();
      }
      const notes = take(result.notes);
      const runs = take(result.looks);
      if (!result.ok) {
        const error = new Error(result.error);
        error.notes = notes;
        throw error;
      }
      const lines = result.output.replace(/\n$/, '').split('\n');
      if (!looks) return { lines, notes };
      return { lines, notes, looks: runs, length: result.length, unit: result.unit };
    }
    return {
      run,
      fade: (text, options) => run('fade', text, options).lines,
      announce: (text, options) => run('announce', text, options).lines,
    };
  }

  let loaded = null;
  // Loads the module once; resolves to { fade, announce, run }.
  function load() {
    if (!loaded) loaded = createModule().then(bind);
    return loaded;
  }
  // commandWords: the lumivex-cli words that give the same lines, for showing or testing.
  return { load, commandWords };
});
