// The profile drawing: the calculator's picture, seven numbers an operation, replayed on a
// canvas at the device's pixel ratio, in the surface of the window's proportions; and the same
// picture drawn as the profile picture's SVG or PNG file.

const SURFACE_ASPECT = 337 / 334;

function fittedRect(width, height) {
  let w = width;
  let h = width / SURFACE_ASPECT;
  if (h > height) {
    h = height;
    w = height * SURFACE_ASPECT;
  }
  return { x: (width - w) / 2, y: (height - h) / 2, width: w, height: h };
}

function hex(rgb) {
  return `#${rgb.toString(16).padStart(6, '0')}`;
}

// Replays the drawing's operations in `surface`, a rectangle of the target, handing each line to
// `stroke(x1, y1, x2, y2, colour, width)`; a picture larger than the window's draws its lines
// wider by `penScale`.
function replay(numbers, surface, penScale, stroke) {
  const centre = { x: surface.x + surface.width / 2, y: surface.y + surface.height / 2 };
  let scaleX = 0;
  let scaleY = 0;
  let middleX = 0;
  let middleY = 0;
  let lineWidth = 1;
  for (let at = 0; at + 7 <= numbers.length; at += 7) {
    const kind = numbers[at];
    if (kind === 0) {
      const [left, top, right, bottom] = numbers.slice(at + 1, at + 5);
      middleX = (left + right) / 2;
      middleY = (top + bottom) / 2;
      const w = right - left;
      const h = bottom - top;
      if (w === 0 || h === 0 || !Number.isFinite(w) || !Number.isFinite(h)) {
        scaleX = 0;
        scaleY = 0;
      } else {
        const scale = Math.min(surface.width / Math.abs(w), surface.height / Math.abs(h));
        // The corners say which way each axis runs: y grows upwards in the profile plane.
        scaleX = Math.sign(w) * scale;
        scaleY = Math.sign(h) * scale;
      }
    } else if (kind === 1) {
      lineWidth = numbers[at + 1];
    } else if (kind === 2 && scaleX !== 0) {
      const [x1, y1, x2, y2, rgb] = numbers.slice(at + 1, at + 6);
      stroke(centre.x + (x1 - middleX) * scaleX, centre.y + (y1 - middleY) * scaleY,
        centre.x + (x2 - middleX) * scaleX, centre.y + (y2 - middleY) * scaleY, hex(rgb), lineWidth * penScale);
    }
  }
}

// `size` is the canvas's size in CSS pixels where the caller knows it; asking the canvas makes the
// browser lay out the page first.
export function drawPicture(canvas, numbers, size = { width: canvas.clientWidth, height: canvas.clientHeight }) {
  const ratio = window.devicePixelRatio || 1;
  const cssWidth = size.width;
  const cssHeight = size.height;
  const width = Math.max(1, Math.round(cssWidth * ratio));
  const height = Math.max(1, Math.round(cssHeight * ratio));
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  const context = canvas.getContext('2d');
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.fillStyle = '#ffffff';
  context.fillRect(0, 0, width, height);
  // Drawn in CSS pixels; the transform brings them to the device's.
  context.setTransform(ratio, 0, 0, ratio, 0, 0);
  context.lineCap = 'round';
  replay(numbers, fittedRect(cssWidth, cssHeight), 1, strokeOn(context));
}

function strokeOn(context) {
  return (x1, y1, x2, y2, colour, width) => {
    context.strokeStyle = colour;
    context.lineWidth = width;
    context.beginPath();
    context.moveTo(x1, y1);
    context.lineTo(x2, y2);
    context.stroke();
  };
}

// The window's drawing is 337 pixels wide: a wider picture draws thicker lines and larger text in
// the same proportion.
const SCREEN_WIDTH = 337;
const FONT_FAMILY = 'sans-serif';

function fontOf(pixels, bold) {
  return `${bold ? 'bold ' : ''}${pixels}px ${FONT_FAMILY}`;
}

// The profile picture laid out as the window's picture files are: the rows' captions in a band
// above, the angle of attack and the thickness in one below, each text on a pale ground, the
// drawing between them. `painter` draws: rect, line (as replay's stroke) and text.
function paintProfilePicture(picture, painter, measure) {
  const { width, height } = picture;
  const scale = width / SCREEN_WIDTH;
  const pixels = Math.max(8, Math.round(12 * scale));
  const margin = 6 * scale;
  const plain = measure(fontOf(pixels, false), 'Ag');
  const spacing = plain.ascent + plain.descent;
  const top = picture.captions.length === 0 ? 0 : margin + spacing * picture.captions.length;
  const bottom = margin + 2 * spacing;
  painter.rect(0, 0, width, height, '#ffffff');
  replay(picture.drawing, { x: 0, y: top, width, height: height - top - bottom }, scale, painter.line);
  const label = (x, baseline, text, colour, bold) => {
    const font = fontOf(pixels, bold);
    const advance = measure(font, text).width;
    painter.rect(x - 2, baseline - plain.ascent, advance + 4, spacing, 'rgba(255,255,255,0.82)');
    painter.text(x, baseline, text, colour, font, pixels, bold);
  };
  let y = margin + plain.ascent;
  for (const caption of picture.captions) {
    label(margin, y, caption.text, caption.color, true);
    y += spacing;
  }
  const last = height - margin - plain.descent;
  label(margin, last - spacing, picture.aoa, '#000000', false);
  label(margin, last, picture.thickness, '#000000', false);
}

function measurer() {
  const context = document.createElement('canvas').getContext('2d');
  return (font, text) => {
    context.font = font;
    const metrics = context.measureText(text);
    return {
      width: metrics.width,
      ascent: metrics.fontBoundingBoxAscent ?? metrics.actualBoundingBoxAscent,
      descent: metrics.fontBoundingBoxDescent ?? metrics.actualBoundingBoxDescent,
    };
  };
}

function escapeXml(text) {
  return text.replace(/[<>&"]/g, (c) => ({ '<': '&lt;', '>': '&gt;', '&': '&amp;', '"': '&quot;' })[c]);
}

function svgFile(picture) {
  const n = (value) => String(Math.round(value * 100) / 100);
  const parts = [];
  const painter = {
    rect: (x, y, w, h, fill) => parts.push(`<rect x="${n(x)}" y="${n(y)}" width="${n(w)}" height="${n(h)}" fill="${fill}"/>`),
    line: (x1, y1, x2, y2, colour, width) => parts.push(`<line x1="${n(x1)}" y1="${n(y1)}" x2="${n(x2)}" y2="${n(y2)}" stroke="${colour}" stroke-width="${n(width)}" stroke-linecap="round"/>`),
    text: (x, y, text, colour, font, pixels, bold) => parts.push(`<text x="${n(x)}" y="${n(y)}" font-family="${FONT_FAMILY}" font-size="${pixels}"${bold ? ' font-weight="bold"' : ''} fill="${colour}">${escapeXml(text)}</text>`),
  };
  paintProfilePicture(picture, painter, measurer());
  const { width, height } = picture;
  return `<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">
<title>Kestrin Para Wing (model 4C) profiles</title>
${parts.join('\n')}
</svg>
`;
}

function pngFile(picture) {
  const canvas = document.createElement('canvas');
  canvas.width = picture.width;
  canvas.height = picture.height;
  const context = canvas.getContext('2d');
  context.lineCap = 'round';
  const painter = {
    rect: (x, y, w, h, fill) => {
      context.fillStyle = fill;
      context.fillRect(x, y, w, h);
    },
    line: strokeOn(context),
    text: (x, y, text, colour, font) => {
      context.font = font;
      context.fillStyle = colour;
      context.fillText(text, x, y);
    },
  };
  paintProfilePicture(picture, painter, measurer());
  const base64 = canvas.toDataURL('image/png').split(',')[1];
  return Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
}

// The profile picture as the bytes of an SVG or PNG file, drawn with the browser's fonts; null
// when the browser cannot draw it.
export function pictureFile(picture, format) {
  try {
    return format === 'svg' ? new TextEncoder().encode(svgFile(picture)) : pngFile(picture);
  } catch {
    return null;
  }
}
