// The window's form as the page's controls: the bridle table, the bridling block, the drawing's
// frame and the two kite pictures with their dimensions on them. Each control carries its
// control name as its name attribute; what it shows comes from the calculator's form (show).

const MW = 'hxr4c::MainWindow';

// Where each dimension stands on its picture, in the picture's own pixels (the window's slots).
const IMAGE1 = {
  width: 396, height: 209,
  dims: [['H', 'H = ', 60, 1, 90, 18], ['T', 'T = ', 246, 1, 90, 18], ['F', 'F = ', 18, 40, 86, 18],
    ['A', 'A', 160, 80, 76, 18], ['C', 'C = ', 306, 60, 88, 18], ['B', 'B = ', 152, 112, 92, 18],
    ['E', 'E = ', 8, 146, 86, 18], ['G', 'G = ', 240, 168, 88, 18], ['D', 'D = ', 154, 187, 88, 18],
    ['I', '', 324, 187, 68, 18]],
};
const EXTRA_DART = [334, 118, 47, 43];
const IMAGE2 = {
  width: 330, height: 210,
  dims: [['L', 'L = ', 152, 62, 86, 18], ['K', 'K = ', 244, 62, 86, 18],
    ['N', 'N = ', 151, 186, 89, 18], ['M', 'M = ', 241, 186, 89, 18]],
};
const SURFACE_SLOT = [4, 186, 146, 20];

const ROWS = [
  { row: 'A', count: 12, tip: 'enter A bridle length in cm. Becomes red if incorrect length value for this profile', brakeTip: 'check for a brake line', show: 'Show A profile', showTip: 'check to display A profile' },
  { row: 'B', count: 6, tip: 'enter B bridle length in cm. Becomes red if incorrect length value for this profile', brakeTip: 'check for a brake line', show: 'Show B profile', showTip: 'check to display B profile' },
  { row: 'C', count: 8, tip: '', brakeTip: '', show: 'Show C profile', showTip: '' },
];

function element(tag, attributes = {}, ...children) {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(attributes)) {
    if (value !== undefined && value !== '') node.setAttribute(key, value);
  }
  node.append(...children);
  return node;
}

// The id of a control's element: its name with the brackets made safe for a selector.
export function idOf(name) {
  return `c_${name.replace(/[[\]]/g, '_')}`;
}

export class FormView {
  constructor(texts) {
    this.texts = texts;
    this.fields = new Map();
    this.captions = new Map(); // a field's caption, hidden with it
    this.tips = new Map();
    this.checks = new Map();
    this.labels = new Map();
    this.options = [];
  }

  tr(english) {
    return english ? this.texts.tr(MW, english) : '';
  }

  field(name, caption, tip, { ariaLabel } = {}) {
    const input = element('input', {
      name, id: idOf(name), type: 'text', inputmode: 'decimal', autocomplete: 'off',
      spellcheck: 'false', class: 'field', title: this.tr(tip), 'aria-label': ariaLabel,
    });
    this.fields.set(name, input);
    this.tips.set(name, this.tr(tip));
    if (caption === null) return [input];
    const label = element('label', { for: input.id, class: 'caption' }, caption);
    this.captions.set(name, label);
    return [label, input];
  }

  check(name, caption, tip, ariaLabel) {
    const box = element('input', {
      type: 'checkbox', name, id: idOf(name), title: this.tr(tip), 'aria-label': ariaLabel,
    });
    this.checks.set(name, box);
    if (!caption) return box;
    return element('label', { class: 'check', title: this.tr(tip) }, box, caption);
  }

  label(name, attributes = {}) {
    const node = element('span', { id: idOf(name), class: 'label', ...attributes });
    this.labels.set(name, node);
    return node;
  }

  buildBridleTable(table) {
    const grid = element('div', { class: 'bridle-grid' });
    ROWS.forEach((look, group) => {
      const column = element('div', { class: 'bridle-group', role: 'group', 'aria-labelledby': idOf(`Label3[${group}]`) });
      column.append(element('span', { class: 'caption brake-head' }, this.tr('brake')),
        this.label(`Label3[${group}]`, { class: 'label heading' }));
      for (let i = 0; i < look.count; i += 1) {
        const line = `${look.row}${i + 1}`;
        const brake = this.check(`Check_brake_${look.row}[${i}]`, '', look.brakeTip,
          this.tr('%1 brake').replace('%1', line));
        column.append(brake, ...this.field(`${look.row}_length[${i}]`, line, look.tip));
      }
      const show = this.check(`Check_show_${look.row}`, this.tr(look.show), look.showTip);
      show.classList.add('show');
      column.append(show);
      grid.append(column);
    });
    table.append(grid);
  }

  buildModeBlock(block) {
    const mode = element('div', { class: 'mode', role: 'radiogroup', 'aria-labelledby': 'bridling_heading' });
    mode.append(element('span', { class: 'heading', id: 'bridling_heading' }, this.tr('bridling')));
    const captions = ['standard', 'cascade'];
    const tips = ['check for standard bridling. Enables bridles modification',
      'check for cascade bridling. Disables bridles modification'];
    for (let entry = 0; entry < 2; entry += 1) {
      const name = `bridling_Option[${entry}]`;
      const radio = element('input', { type: 'radio', name, id: idOf(name), title: this.tr(tips[entry]) });
      this.options.push(radio);
      mode.append(element('label', { class: 'check', title: this.tr(tips[entry]) }, radio, this.tr(captions[entry])));
    }
    const handle = this.field('handle[0]', null, 'handle length (small effect on profile)');
    const handleLabel = element('label', { for: handle[0].id, id: idOf('handle_label'), class: 'label' });
    this.labels.set('handle_label', handleLabel);
    mode.append(element('span', { class: 'pair' }, handleLabel, ...handle));

    const primaries = element('div', { class: 'primaries' });
    for (const row of ['A', 'B', 'C']) {
      const field = this.field(`${row}_pri`, null, row === 'A' ? 'length for all A primary bridles' : '');
      const label = element('label', { for: field[0].id, id: idOf(`${row}_pri_label`), class: 'label' });
      this.labels.set(`${row}_pri_label`, label);
      primaries.append(element('span', { class: 'pair' }, label, ...field));
    }

    const spacings = element('div', { class: 'spacings', role: 'group', 'aria-labelledby': 'spacing_heading' });
    spacings.append(element('span', { class: 'heading', id: 'spacing_heading' }, this.tr('bridles spacing')));
    const rows = [['A_A', 'A-A spacing', 'distance between two A bridle points'],
      ['B_B', 'B-B spacing', 'distance between two B bridle points'],
      ['C_C', 'C-C spacing', 'distance between two C bridle points']];
    for (const [name, caption, tip] of rows) {
      spacings.append(element('span', { class: 'pair' }, ...this.field(name, this.tr(caption), tip)));
    }
    block.append(mode, primaries, spacings);
  }

  buildPlotArea(top, bottom, canvas) {
    const lines = this.check('show_lines', this.tr('show lines'), 'check to show profile plus lines');
    lines.classList.add('show-lines');
    top.append(lines, element('span', { class: 'spring' }));
    for (const row of ['A', 'B', 'C']) top.append(this.label(`${row}_profile`, { class: 'label legend' }));
    bottom.append(...this.field('AoA', this.tr('AoA ='), 'display the Angle of Attack'),
      ...this.field('Thickness', this.tr('Thickness ='), ''));
    canvas.setAttribute('aria-label', this.texts.tr('hxr4c::PlotWidget', 'profile plot'));
  }

  placeDimensions(section, picture, dims) {
    section.style.setProperty('--picture-width', picture.width);
    section.style.aspectRatio = `${picture.width} / ${picture.height}`;
    const place = (node, [x, y, w, h]) => {
      node.style.left = `${(100 * x) / picture.width}%`;
      node.style.top = `${(100 * y) / picture.height}%`;
      node.style.width = `${(100 * w) / picture.width}%`;
      node.style.height = `${(100 * h) / picture.height}%`;
    };
    for (const [name, caption, ...slot] of dims) {
      const tip = name === 'A' ? 'enter this dimension to change HXR size' : '';
      const parts = caption === ''
        ? this.field(name, null, tip, { ariaLabel: name })
        : this.field(name, caption, tip);
      const box = element('div', { class: 'dimension' }, ...parts);
      place(box, slot);
      section.append(box);
    }
    return place;
  }

  buildPictures(image1, image2) {
    const place1 = this.placeDimensions(image1, IMAGE1, IMAGE1.dims);
    this.dart = element('img', { 'data-src': 'extra_dart.svg', class: 'dart', alt: this.tr('extra dart') });
    place1(this.dart, EXTRA_DART);
    image1.append(this.dart);
    const place2 = this.placeDimensions(image2, IMAGE2, IMAGE2.dims);
    const surface = element('div', { class: 'dimension surface' },
      ...this.field('surface', this.tr('surface = '), ''), element('span', { class: 'caption' }, 'm²'));
    place2(surface, SURFACE_SLOT);
    image2.append(surface);
  }

  // The controls the calculator's form changed: `form` holds those (every one the first time).
  show(form) {
    for (const [name, state] of Object.entries(form.fields)) {
      const input = this.fields.get(name);
      if (!input) continue;
      if (input.value !== state.text) input.value = state.text;
      input.disabled = !state.enabled;
      input.readOnly = !state.editable;
      input.hidden = !state.visible;
      const caption = this.captions.get(name);
      if (caption) caption.hidden = !state.visible;
      // A field the form leaves uncoloured keeps its own colour. Red is a darker red, so that the
      // number stays legible on white (contrast 4.5:1).
      const red = state.color === '#ff0000';
      if (state.color) input.style.color = red ? '' : state.color;
      input.classList.toggle('red', red);
      if (red) {
        input.setAttribute('aria-invalid', 'true');
        const why = state.why || form.stopped || '';
        input.title = [this.tips.get(name), why].filter(Boolean).join('\n');
        input.setAttribute('aria-description', why);
      } else {
        input.removeAttribute('aria-invalid');
        input.removeAttribute('aria-description');
        input.title = this.tips.get(name) || '';
      }
    }
    for (const [name, state] of Object.entries(form.checks)) {
      const box = this.checks.get(name);
      if (!box) continue;
      box.checked = state.value !== 0;
      box.disabled = !state.enabled;
      const holder = box.closest('label') || box;
      holder.hidden = !state.visible;
    }
    for (const [name, state] of Object.entries(form.labels)) {
      const node = this.labels.get(name);
      if (!node) continue;
      node.textContent = this.texts.tr('hxr4c::Form', state.caption);
      node.hidden = !state.visible;
      // A legend's colour is its line's: shown as a swatch beside black words, which stay
      // legible where the line's colour (yellow) would not.
      if (state.color && node.classList.contains('legend')) node.style.setProperty('--line-colour', state.color);
      else if (state.color) node.style.color = state.color;
    }
    this.options.forEach((radio, entry) => {
      radio.checked = form.options[entry];
    });
    this.dart.hidden = !form.extra_dart;
  }
}
