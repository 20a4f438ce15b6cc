// A protocol-buffer writer with just the wire forms an ONNX model file needs: varints and
// length-delimited fields (texts, bytes, nested messages, packed floats).

const varintWire = 0;
const lengthWire = 2;

function varint(value: number): number[] {
  if (!Number.isSafeInteger(value) || value < 0) throw new RangeError(`not a field value: ${value}`);
  const bytes: number[] = [];
  let rest = value;
  while (rest >= 0x80) {
    bytes.push((rest % 0x80) | 0x80);
    rest = Math.floor(rest / 0x80);
  }
  bytes.push(rest);
  return bytes;
}

function key(field: number, wire: number): number[] {
  return varint(field * 8 + wire);
}

/** One message: its fields one after the other. */
export function message(...fields: Uint8Array[]): Uint8Array {
  const length = fields.reduce((sum, field) => sum + field.length, 0);
  const joined = new Uint8Array(length);
  let at = 0;
  for (const field of fields) {
    joined.set(field, at);
    at += field.length;
  }
  return joined;
}

export function intField(field: number, value: number): Uint8Array {
  return Uint8Array.from([...key(field, varintWire), ...varint(value)]);
}

export function bytesField(field: number, bytes: Uint8Array): Uint8Array {
  return message(Uint8Array.from([...key(field, lengthWire), ...varint(bytes.length)]), bytes);
}

export function textField(field: number, text: string): Uint8Array {
  return bytesField(field, new TextEncoder().encode(text));
}

/** Little-endian 32-bit floats, the byte order ONNX keeps raw tensor data in. */
export function float32Bytes(values: readonly number[]): Uint8Array {
  const view = new DataView(new ArrayBuffer(values.length * 4));
  values.forEach((value, index) => view.setFloat32(index * 4, value, true));
  return new Uint8Array(view.buffer);
}
