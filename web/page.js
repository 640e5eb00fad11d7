// The page: its settings (kept in the address, so that a link shares them) become the
// package's options; every change redraws the output, its count and the preview.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const DEFAULT_STOPS = ['FF0033', 'FF9900', '33CC33', '3366FF'];
  // Each chat's own length limit, in its own unit (lumivex-cli fade --help).
  const CHAT_LIMITS = {
    minecraft: 256, 'minecraft-section': 256, minimessage: 256, discord: 2000,
    irc: 512, 'irc-hex': 512,
  };
  // How each chat's preview is drawn.
  const LOOK_OF_FORMAT = {
    chat: 'chat', html: 'forum', bbcode: 'forum', irc: 'irc', 'irc-hex': 'irc',
    minimessage: 'minecraft', minecraft: 'minecraft', 'minecraft-section': 'minecraft',
    discord: 'dark', ansi: 'terminal', 'ansi-256': 'terminal',
  };
  // The fields kept in the address by their ids (the text, kind, stops and boxes aside).
  const SAVED_FIELDS = ['blend', 'hue', 'preset', 'palette', 'two-tone', 'format', 'style',
    'max-length', 'ends'];
  let stops = [...DEFAULT_STOPS];
  let lumivex = null;
  let lastOutput = '';

  function hexOf(value) {
    const digits = value.trim().replace(/^#/, '').toUpperCase();
    return /^[0-9A-F]{6}$/.test(digits) ? digits : null;
  }

  function drawStops() {
    const list = $('stops');
    list.replaceChildren();
    stops.forEach((stop, index) => {
      const item = document.createElement('li');
      const number = index + 1;
      const picker = document.createElement('input');
      picker.type = 'color';
      picker.value = '#' + (hexOf(stop) || '000000');
      picker.setAttribute('aria-label', `Colour ${number}`);
      const hex = document.createElement('input');
      hex.type = 'text';
      hex.value = stop;
      hex.setAttribute('aria-label', `Colour ${number}, hex`);
      hex.spellcheck = false;
      picker.addEventListener('input', () => {
        stops[index] = picker.value.slice(1).toUpperCase();
        hex.value = stops[index];
        update();
      });
      hex.addEventListener('input', () => {
        stops[index] = hex.value.trim();
        const valid = hexOf(hex.value);
        if (valid) picker.value = '#' + valid;
        update();
      });
      const button = (label, name, action, disabled) => {
        const b = document.createElement('button');
        b.type = 'button';
        b.textContent = label;
        b.setAttribute('aria-label', `${name} colour ${number}`);
        b.disabled = disabled;
        b.addEventListener('click', () => {
          action();
          drawStops();
          update();
          const again = $('stops').children[Math.min(index, stops.length - 1)];
          if (again) again.querySelector('input[type=text]').focus();
        });
        return b;
      };
      const swap = (a, b) => { [stops[a], stops[b]] = [stops[b], stops[a]]; };
      item.append(picker, hex,
        button('↑', 'Move up', () => swap(index, index - 1), index === 0),
        button('↓', 'Move down', () => swap(index, index + 1), index === stops.length - 1),
        button('✕', 'Remove', () => stops.splice(index, 1), stops.length === 1));
      list.append(item);
    });
  }

  // The package's options from the form.
  function options() {
    const kind = $('fade-kind').value;
    const format = $('format').value;
    const chosen = { format };
    if (kind === 'colors') {
      chosen.colors = stops.join(',');
      if ($('blend').value !== 'rgb') chosen.blend = $('blend').value;
      if ($('blend').value === 'oklch' && $('hue').value) chosen.hue = $('hue').value;
      if ($('wavy').checked) chosen.wavy = true;
    } else if (kind === 'preset') {
      chosen.preset = $('preset').value;
    } else if (kind === 'palette') {
      chosen.palette = $('palette').value;
    } else if (kind === 'twoTone') {
      chosen.twoTone = $('two-tone').value;
    } else {
      chosen.wavyText = true;
    }
    if ($('style').value !== 'normal') chosen.style = $('style').value;
    const limit = $('max-length').value;
    if (limit) chosen.maxLength = limit;
    if (limit && $('split').checked) chosen.split = true;
    if ($('ends').value !== 'exact') chosen.ends = $('ends').value;
    return chosen;
  }

  function showKind() {
    const kind = $('fade-kind').value;
    $('colors-box').hidden = kind !== 'colors';
    $('preset-box').hidden = kind !== 'preset';
    $('palette-box').hidden = kind !== 'palette';
    $('two-tone-box').hidden = kind !== 'twoTone';
    $('hue').disabled = $('blend').value !== 'oklch';
  }

  // The settings in the address: the text, the kind, the stops and every option.
  function saveToAddress() {
    const query = new URLSearchParams();
    query.set('text', $('text').value);
    query.set('kind', $('fade-kind').value);
    query.set('stops', stops.join(','));
    for (const id of SAVED_FIELDS) {
      if ($(id).value) query.set(id, $(id).value);
    }
    if ($('wavy').checked) query.set('wavy', '1');
    if ($('split').checked) query.set('split', '1');
    history.replaceState(null, '', '?' + query.toString());
  }

  function loadFromAddress() {
    const query = new URLSearchParams(location.search);
    if (query.has('text')) $('text').value = query.get('text');
    if (query.has('kind')) $('fade-kind').value = query.get('kind');
    if (query.get('stops')) stops = query.get('stops').split(',');
    for (const id of SAVED_FIELDS) {
      if (query.has(id)) $(id).value = query.get(id);
    }
    $('wavy').checked = query.get('wavy') === '1';
    $('split').checked = query.get('split') === '1';
  }

  const hex6 = (rgb) => '#' + rgb.toString(16).padStart(6, '0');
  const ESCAPED = { '&': '&amp;', '<': '&lt;', '>': '&gt;' };
  // A run's look as inline CSS. Minecraft draws each character's shadow in its own colour
  // at a quarter of the brightness, one pixel (two at the preview's size) down and right.
  function runStyle(run, shadowed) {
    let css = '';
    if (run.color >= 0) {
      css += 'color:' + hex6(run.color) + ';';
      if (shadowed) css += 'text-shadow:2px 2px 0 ' + hex6((run.color & 0xFCFCFC) >> 2) + ';';
    }
    if (run.style & 1) css += 'font-weight:700;';
    if (run.style & 2) css += 'font-style:italic;';
    if (run.style & 12) {
      css += 'text-decoration:' + ((run.style & 4) ? 'underline ' : '')
        + ((run.style & 8) ? 'line-through' : '') + ';';
    }
    if (run.style & 16) css += 'vertical-align:super;';
    if (run.style & 32) css += 'vertical-align:sub;';
    return css;
  }

  // One span per run, written as one string: a long line has hundreds of runs, and one
  // parse costs far less than as many elements made and styled one by one.
  function drawPreview(looks, format) {
    const preview = $('preview');
    const look = LOOK_OF_FORMAT[format] || 'forum';
    preview.className = look;
    const shadowed = look === 'minecraft';
    let html = '';
    for (const run of looks) {
      const css = runStyle(run, shadowed);
      html += (css ? '<span style="' + css + '">' : '<span>')
        + run.text.replace(/[&<>]/g, (c) => ESCAPED[c]) + '</span>';
    }
    preview.innerHTML = html;
  }

  // The lumivex-cli words that write the same line (shown, and read by the page's tests).
  window.lumivexPageWords = () => LumivexFade.commandWords('fade', $('text').value, options());

  // Writing a long line into the address costs milliseconds: it waits for an idle moment,
  // once for a burst of typing.
  let addressPending = false;
  function saveToAddressWhenIdle() {
    if (addressPending) return;
    addressPending = true;
    const save = () => { addressPending = false; saveToAddress(); };
    if (window.requestIdleCallback) requestIdleCallback(save, { timeout: 500 });
    else setTimeout(save, 100);
  }
  window.addEventListener('pagehide', () => { if (addressPending) saveToAddress(); });

  function update() {
    showKind();
    saveToAddressWhenIdle();
    if (!lumivex) return;
    const chosen = options();
    const format = chosen.format;
    $('command').textContent = 'lumivex-cli ' + window.lumivexPageWords()
      .map((word) => (/^[\w,#.-]+$/.test(word) ? word : "'" + word.replace(/'/g, "'\\''") + "'"))
      .join(' ');
    $('copied').textContent = '';
    try {
      const run = lumivex.run('fade', $('text').value, chosen, true);
      lastOutput = run.lines.join('\n');
      $('output').value = lastOutput;
      $('error').textContent = '';
      $('notes').textContent = run.notes.join(' ');
      const limit = Number($('max-length').value) || CHAT_LIMITS[format];
      const lines = run.lines.length > 1 ? `${run.lines.length} lines, the longest ` : '';
      $('count').textContent = lines + (limit ? `${run.length} of ${limit} ${run.unit}`
        : `${run.length} ${run.unit}`);
      $('count').classList.toggle('over', Boolean(limit) && run.length > limit);
      drawPreview(run.looks, format);
    } catch (error) {
      lastOutput = '';
      $('output').value = '';
      $('error').textContent = error.message;
      $('notes').textContent = '';
      $('count').textContent = '';
      $('preview').replaceChildren();
    }
  }

  $('add-stop').addEventListener('click', () => {
    stops.push(stops[stops.length - 1] || 'FFFFFF');
    drawStops();
    update();
  });
  $('chat-limit').addEventListener('click', () => {
    $('max-length').value = CHAT_LIMITS[$('format').value] || '';
    update();
  });
  $('copy').addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(lastOutput);
      $('copied').textContent = 'Copied.';
    } catch (error) {
      $('output').select();
      $('copied').textContent = 'Select the output and copy it (the browser refused).';
    }
  });
  $('settings').addEventListener('input', update);
  $('settings').addEventListener('change', update);
  $('settings').addEventListener('submit', (event) => event.preventDefault());

  loadFromAddress();
  drawStops();
  showKind();
  LumivexFade.load().then((loaded) => {
    lumivex = loaded;
    update();
    document.body.dataset.ready = 'true';
  });
})();
