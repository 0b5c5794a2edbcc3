// The window's menus with its shortcuts: a menu bar of buttons, each opening a list of commands.

const MW = 'hxr4c::MainWindow';

// [menu, command, caption (the window's), shortcut shown, the format it writes]
const MENUS = [
  ['File', '&File', [
    ['import', '&Import', 'Ctrl+I'],
    ['export', 'E&xport', 'Ctrl+E'],
    ['VRML_export', '&Render (VRML export)', 'Ctrl+R'],
    ['export_glb', 'Export 3D &model…', '', 'glTF (.glb)'],
    ['export_obj', 'Export 3D &model…', '', 'OBJ (.obj)'],
    ['profile_svg', 'Save profile &picture…', '', 'SVG (.svg)'],
    ['profile_png', 'Save profile &picture…', '', 'PNG (.png)'],
    ['cutting_list', '&Cutting list…', '', 'CSV (.csv)'],
    ['pattern_svg', 'Canopy pa&ttern…', '', 'SVG (.svg)'],
    ['pattern_dxf', 'Canopy pa&ttern…', '', 'DXF (.dxf)'],
    ['print_A4', 'Canopy pa&ttern…', '', 'print:A4'],
    ['print_Letter', 'Canopy pa&ttern…', '', 'print:Letter'],
    ['print_A3', 'Canopy pa&ttern…', '', 'print:A3'],
    ['reopen_last_kite', 'Reopen &last kite', ''],
    ['reopen_kite', 'Reopen a &kite…', ''],
  ]],
  ['Edit', '&Edit', [
    ['undo', '&Undo', 'Ctrl+Z'],
    ['redo', '&Redo', 'Ctrl+Shift+Z'],
    ['fit_lengths', '&Fit lengths to the profile', 'Ctrl+F'],
  ]],
  ['View', '&View', [
    ['view_3d', '&3D view', ''],
  ]],
  ['Options', '&Options', [
    ['bridles_options', '&Bridles', ''],
    ['size_for_surface', '&Size for a surface…', ''],
    ['line_ends', '&Line ends…', ''],
  ]],
  ['help', '?', [
    ['menu_help', '&Help', 'Ctrl+H'],
    ['about', 'about', ''],
  ]],
];

// Ctrl (or ⌘) with a key, Shift or not: the command it runs.
const SHORTCUTS = {
  i: 'import', e: 'export', r: 'VRML_export', z: 'undo', 'shift+z': 'redo', y: 'redo', h: 'menu_help',
  f: 'fit_lengths',
};

export function buildMenus(bar, texts, commands) {
  const items = new Map();
  let openMenu = null;
  const close = () => {
    if (!openMenu) return;
    openMenu.list.hidden = true;
    openMenu.button.setAttribute('aria-expanded', 'false');
    openMenu = null;
  };
  const run = (command) => {
    close();
    const item = items.get(command);
    if (item && item.getAttribute('aria-disabled') === 'true') return;
    // A field typed into is left first, as before every menu command; it keeps the focus.
    commands.leaveFocused();
    commands[command]();
  };

  for (const [name, caption, entries] of MENUS) {
    const holder = document.createElement('div');
    holder.className = 'menu';
    const button = document.createElement('button');
    button.type = 'button';
    button.id = `menu_${name}`;
    button.textContent = texts.plain(MW, caption);
    button.setAttribute('aria-haspopup', 'menu');
    button.setAttribute('aria-expanded', 'false');
    const list = document.createElement('div');
    list.className = 'menu-list';
    list.setAttribute('role', 'menu');
    list.setAttribute('aria-labelledby', button.id);
    list.hidden = true;
    for (const [command, text, shortcut, format] of entries) {
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', 'menuitem');
      item.dataset.command = command;
      item.id = `menu_item_${command}`;
      const label = document.createElement('span');
      const shown = format && format.startsWith('print:') ? texts.own('printed on %1', format.slice(6)) : format;
      label.textContent = texts.plain(MW, text) + (shown ? ` ${shown}` : '');
      item.append(label);
      if (shortcut) {
        const keys = document.createElement('kbd');
        keys.textContent = shortcut;
        item.append(keys);
        item.setAttribute('aria-keyshortcuts', shortcut.replace('Ctrl', 'Control'));
      }
      item.addEventListener('click', () => run(command));
      items.set(command, item);
      list.append(item);
    }
    button.addEventListener('click', () => {
      const wasOpen = openMenu && openMenu.button === button;
      close();
      if (wasOpen) return;
      list.hidden = false;
      button.setAttribute('aria-expanded', 'true');
      openMenu = { button, list };
      list.querySelector('[role=menuitem]').focus();
    });
    list.addEventListener('keydown', (event) => {
      const all = [...list.querySelectorAll('[role=menuitem]')];
      const at = all.indexOf(document.activeElement);
      if (event.key === 'ArrowDown') all[(at + 1) % all.length].focus();
      else if (event.key === 'ArrowUp') all[(at - 1 + all.length) % all.length].focus();
      else if (event.key === 'Escape') {
        close();
        button.focus();
      } else return;
      event.preventDefault();
    });
    holder.append(button, list);
    bar.append(holder);
  }
  document.addEventListener('click', (event) => {
    if (openMenu && !openMenu.button.parentElement.contains(event.target)) close();
  });
  // The shortcuts work wherever the focus is, a field included, and before the browser's own.
  window.addEventListener('keydown', (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
    if (document.querySelector('dialog[open]')) return;
    const key = event.key.toLowerCase();
    const command = SHORTCUTS[event.shiftKey ? `shift+${key}` : key];
    if (!command) return;
    event.preventDefault();
    run(command);
  }, true);

  return {
    enable(command, enabled) {
      const item = items.get(command);
      if (item) item.setAttribute('aria-disabled', enabled ? 'false' : 'true');
    },
  };
}
