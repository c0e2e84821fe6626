// Reads the PNG screenshots Chromium takes (8-bit RGB or RGBA, not interlaced) into pixels.
import { inflateSync } from 'node:zlib';

export function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG file');
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at < buffer.length;) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('latin1', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colour = body[9], interlace = body[12];
      channels = { 2: 3, 6: 4 }[colour];
      if (depth !== 8 || !channels || interlace) throw new Error(`unsupported PNG (depth ${depth}, colour ${colour})`);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = pixels.subarray(y * stride, (y + 1) * stride);
    const above = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? out[x - channels] : 0, b = above[x], c = x >= channels ? above[x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[x] = (line[x] + predicted) & 0xff;
    }
  }
  return { width, height, channels, pixels };
}

// How varied a picture is: the share of its most common colour and the number of colours, over
// a grid of samples (colours rounded to 4 bits a channel, so smooth gradients count once).
export function colourSpread({ width, height, channels, pixels }, samples = 64) {
  const counts = new Map();
  for (let j = 0; j < samples; j++)
    for (let i = 0; i < samples; i++) {
      const x = Math.floor(((i + 0.5) * width) / samples), y = Math.floor(((j + 0.5) * height) / samples);
      const at = (y * width + x) * channels;
      const key = (pixels[at] >> 4) << 8 | (pixels[at + 1] >> 4) << 4 | (pixels[at + 2] >> 4);
      counts.set(key, (counts.get(key) || 0) + 1);
    }
  return { colours: counts.size, commonest: Math.max(...counts.values()) / (samples * samples) };
}

// Light one-pixel lines through a box of one solid colour (a seam between repainted areas): rows
// (or columns) where at least `run` pixels in a row are lighter, by more than `by` over the three
// channels, than both their neighbours across the line, which are themselves alike.
export function lightSeams({ width, channels, pixels }, { x0, y0, x1, y1 }, { run = 8, by = 12 } = {}) {
  const sum = (x, y) => {
    const at = (y * width + x) * channels;
    return pixels[at] + pixels[at + 1] + pixels[at + 2];
  };
  const found = [];
  const scan = (across, lines, along, at) => {
    for (const line of lines) {
      let length = 0;
      for (const step of along) {
        const [before, here, after] = [-1, 0, 1].map((d) => sum(...at(line + d, step)));
        const lit = here - Math.max(before, after) > by && Math.abs(before - after) <= by;
        length = lit ? length + 1 : 0;
        if (length === run) found.push(`${across} ${line}`);
      }
    }
  };
  const range = (a, b) => Array.from({ length: Math.max(0, b - a) }, (_, i) => a + i);
  scan('row', range(y0 + 1, y1 - 1), range(x0, x1), (y, x) => [x, y]);
  scan('column', range(x0 + 1, x1 - 1), range(y0, y1), (x, y) => [x, y]);
  return [...new Set(found)];
}
