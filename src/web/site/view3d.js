// The 3D view: the kite's mesh from the calculator drawn with WebGL 2, turned by dragging, moved
// by dragging with Shift (or two fingers), zoomed by the wheel (or a pinch).

const VERTEX = `#version 300 es
uniform mat4 u_matrix;
in vec3 a_position;
in vec3 a_colour;
out vec3 v_colour;
out vec3 v_position;
void main() {
  v_colour = a_colour;
  v_position = a_position;
  gl_Position = u_matrix * vec4(a_position, 1.0);
}`;

// Flat shading from the triangle's own slope; the cloth is seen from both sides.
const FRAGMENT = `#version 300 es
precision highp float;
uniform vec3 u_light;
uniform bool u_lines;
in vec3 v_colour;
in vec3 v_position;
out vec4 colour;
void main() {
  if (u_lines) { colour = vec4(v_colour, 1.0); return; }
  vec3 normal = normalize(cross(dFdx(v_position), dFdy(v_position)));
  float light = 0.35 + 0.65 * abs(dot(normal, u_light));
  colour = vec4(v_colour * light, 1.0);
}`;

function compile(gl, type, source) {
  const shader = gl.createShader(type);
  gl.shaderSource(shader, source);
  gl.compileShader(shader);
  if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
  return shader;
}

function multiply(a, b) {
  const out = new Float32Array(16);
  for (let i = 0; i < 4; i += 1) {
    for (let j = 0; j < 4; j += 1) {
      let sum = 0;
      for (let k = 0; k < 4; k += 1) sum += a[k * 4 + j] * b[i * 4 + k];
      out[i * 4 + j] = sum;
    }
  }
  return out;
}

function perspective(fov, aspect, near, far) {
  const f = 1 / Math.tan(fov / 2);
  return new Float32Array([f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (far + near) / (near - far), -1, 0, 0, (2 * far * near) / (near - far), 0]);
}

function rotation(yaw, pitch) {
  const cy = Math.cos(yaw);
  const sy = Math.sin(yaw);
  const cp = Math.cos(pitch);
  const sp = Math.sin(pitch);
  const turn = new Float32Array([cy, 0, -sy, 0, 0, 1, 0, 0, sy, 0, cy, 0, 0, 0, 0, 1]);
  const tilt = new Float32Array([1, 0, 0, 0, 0, cp, sp, 0, 0, -sp, cp, 0, 0, 0, 0, 1]);
  return multiply(tilt, turn);
}

function translation(x, y, z) {
  return new Float32Array([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1]);
}

export class View3d {
  constructor(canvas) {
    this.canvas = canvas;
    this.gl = canvas.getContext('webgl2', { antialias: true, preserveDrawingBuffer: true });
    if (!this.gl) throw new Error('WebGL 2 is not available');
    const { gl } = this;
    this.program = gl.createProgram();
    gl.attachShader(this.program, compile(gl, gl.VERTEX_SHADER, VERTEX));
    gl.attachShader(this.program, compile(gl, gl.FRAGMENT_SHADER, FRAGMENT));
    gl.linkProgram(this.program);
    this.triangles = gl.createBuffer();
    this.lines = gl.createBuffer();
    this.yaw = 0.6;
    this.pitch = 0.35;
    this.pan = [0, 0];
    this.distance = 3;
    this.counts = { triangles: 0, lines: 0 };
    this.listen();
  }

  // The kite as the calculator's mesh has it, framed whole.
  show(mesh) {
    const { gl } = this;
    gl.bindBuffer(gl.ARRAY_BUFFER, this.triangles);
    gl.bufferData(gl.ARRAY_BUFFER, mesh.triangles, gl.STATIC_DRAW);
    const lines = new Float32Array((mesh.lines.length / 3) * 6);
    let low = [Infinity, Infinity, Infinity];
    let high = [-Infinity, -Infinity, -Infinity];
    for (let i = 0; i < mesh.lines.length; i += 3) {
      lines.set([mesh.lines[i], mesh.lines[i + 1], mesh.lines[i + 2], 0.55, 0.55, 0.55], (i / 3) * 6);
    }
    for (let i = 0; i < mesh.triangles.length; i += 6) {
      for (let axis = 0; axis < 3; axis += 1) {
        low[axis] = Math.min(low[axis], mesh.triangles[i + axis]);
        high[axis] = Math.max(high[axis], mesh.triangles[i + axis]);
      }
    }
    if (!Number.isFinite(low[0])) {
      low = [-1, -1, -1];
      high = [1, 1, 1];
    }
    gl.bindBuffer(gl.ARRAY_BUFFER, this.lines);
    gl.bufferData(gl.ARRAY_BUFFER, lines, gl.STATIC_DRAW);
    this.counts = { triangles: mesh.triangles.length / 6, lines: lines.length / 6 };
    this.centre = low.map((value, axis) => (value + high[axis]) / 2);
    this.size = Math.max(...high.map((value, axis) => value - low[axis]), 0.1);
    this.distance = this.size * 1.8;
    this.draw();
  }

  draw() {
    const { gl, canvas } = this;
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    canvas.height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    gl.viewport(0, 0, canvas.width, canvas.height);
    gl.clearColor(0.72, 0.82, 0.95, 1);
    gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
    gl.enable(gl.DEPTH_TEST);
    gl.useProgram(this.program);
    const [cx, cy, cz] = this.centre || [0, 0, 0];
    let matrix = translation(-cx, -cy, -cz);
    matrix = multiply(rotation(this.yaw, this.pitch), matrix);
    matrix = multiply(translation(this.pan[0], this.pan[1], -this.distance), matrix);
    matrix = multiply(perspective(0.8, canvas.width / canvas.height, this.size / 100 || 0.01, this.size * 20 || 100), matrix);
    gl.uniformMatrix4fv(gl.getUniformLocation(this.program, 'u_matrix'), false, matrix);
    gl.uniform3fv(gl.getUniformLocation(this.program, 'u_light'), [0.3, 0.8, 0.5]);
    const position = gl.getAttribLocation(this.program, 'a_position');
    const colour = gl.getAttribLocation(this.program, 'a_colour');
    for (const [buffer, count, mode, lines] of [[this.triangles, this.counts.triangles, gl.TRIANGLES, false],
      [this.lines, this.counts.lines, gl.LINES, true]]) {
      if (count === 0) continue;
      gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
      gl.enableVertexAttribArray(position);
      gl.vertexAttribPointer(position, 3, gl.FLOAT, false, 24, 0);
      gl.enableVertexAttribArray(colour);
      gl.vertexAttribPointer(colour, 3, gl.FLOAT, false, 24, 12);
      gl.uniform1i(gl.getUniformLocation(this.program, 'u_lines'), lines ? 1 : 0);
      gl.drawArrays(mode, 0, count);
    }
  }

  listen() {
    const { canvas } = this;
    const pointers = new Map();
    let pinch = null;
    canvas.addEventListener('pointerdown', (event) => {
      canvas.setPointerCapture(event.pointerId);
      pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
    });
    const end = (event) => {
      pointers.delete(event.pointerId);
      pinch = null;
    };
    canvas.addEventListener('pointerup', end);
    canvas.addEventListener('pointercancel', end);
    canvas.addEventListener('pointermove', (event) => {
      const last = pointers.get(event.pointerId);
      if (!last) return;
      const dx = event.clientX - last.x;
      const dy = event.clientY - last.y;
      pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
      if (pointers.size === 2) {
        const [a, b] = [...pointers.values()];
        const spread = Math.hypot(a.x - b.x, a.y - b.y);
        if (pinch) this.distance *= pinch / spread;
        pinch = spread;
        this.move(dx / 2, dy / 2);
      } else if (event.shiftKey || event.buttons === 4) {
        this.move(dx, dy);
      } else {
        this.yaw += dx * 0.01;
        this.pitch = Math.max(-1.5, Math.min(1.5, this.pitch + dy * 0.01));
      }
      this.draw();
    });
    canvas.addEventListener('wheel', (event) => {
      event.preventDefault();
      this.distance *= Math.exp(event.deltaY * 0.001);
      this.draw();
    }, { passive: false });
    canvas.style.touchAction = 'none';
  }

  move(dx, dy) {
    const step = (this.distance / this.canvas.clientHeight) * 0.8;
    this.pan[0] += dx * step;
    this.pan[1] -= dy * step;
  }
}
