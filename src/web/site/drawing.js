// The profile drawing: the calculator's picture, seven numbers an operation, replayed on a
// canvas at the device's pixel ratio, in the surface of the window's proportions.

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

export function drawPicture(canvas, numbers) {
  const ratio = window.devicePixelRatio || 1;
  const cssWidth = canvas.clientWidth;
  const cssHeight = canvas.clientHeight;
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
  const surface = fittedRect(cssWidth, cssHeight);
  const centre = { x: surface.x + surface.width / 2, y: surface.y + surface.height / 2 };
  let scaleX = 0;
  let scaleY = 0;
  let middleX = 0;
  let middleY = 0;
  let lineWidth = 1;
  for (let at = 0; at + 7 <= numbers.length; at += 7) {
    const kind = numbers[at];
    if (kind === 0) {
      const [left, top, right, bottom] = numbers.subarray(at + 1, at + 5);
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
      const [x1, y1, x2, y2, rgb] = numbers.subarray(at + 1, at + 6);
      context.strokeStyle = hex(rgb);
      context.lineWidth = lineWidth;
      context.beginPath();
      context.moveTo(centre.x + (x1 - middleX) * scaleX, centre.y + (y1 - middleY) * scaleY);
      context.lineTo(centre.x + (x2 - middleX) * scaleX, centre.y + (y2 - middleY) * scaleY);
      context.stroke();
    }
  }
}
