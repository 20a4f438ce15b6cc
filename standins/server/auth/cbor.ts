// A CBOR reader (definite lengths only) for what passkeys send: attestation objects and COSE keys.

export type CborValue =
  | number
  | string
  | boolean
  | null
  | undefined
  | Uint8Array
  | CborValue[]
  | Map<CborValue, CborValue>;

export class CborError extends Error {}

class Reader {
  offset = 0;

  constructor(private readonly bytes: Uint8Array) {}

  take(count: number): Uint8Array {
    if (this.offset + count > this.bytes.length) throw new CborError("CBOR data ends early");
    const slice = this.bytes.subarray(this.offset, this.offset + count);
    this.offset += count;
    return slice;
  }

  // A view, not .buffer: the input may be a slice of a larger (pooled) buffer.
  view(count: number): DataView {
    const slice = this.take(count);
    return new DataView(slice.buffer, slice.byteOffset, slice.byteLength);
  }

  byte(): number {
    return this.take(1)[0] ?? 0;
  }

  unsigned(size: number): number {
    const view = this.view(size);
    if (size === 1) return view.getUint8(0);
    if (size === 2) return view.getUint16(0);
    if (size === 4) return view.getUint32(0);
    const value = view.getBigUint64(0);
    if (value > BigInt(Number.MAX_SAFE_INTEGER)) throw new CborError("CBOR integer too large");
    return Number(value);
  }
}

function argument(reader: Reader, info: number): number {
  if (info < 24) return info;
  if (info === 24) return reader.unsigned(1);
  if (info === 25) return reader.unsigned(2);
  if (info === 26) return reader.unsigned(4);
  if (info === 27) return reader.unsigned(8);
  throw new CborError("indefinite or reserved CBOR lengths are not supported");
}

function halfFloat(bits: number): number {
  const exponent = (bits >> 10) & 0x1f;
  const fraction = bits & 0x3ff;
  const sign = bits & 0x8000 ? -1 : 1;
  if (exponent === 0) return sign * 2 ** -14 * (fraction / 1024);
  if (exponent === 31) return fraction ? NaN : sign * Infinity;
  return sign * 2 ** (exponent - 15) * (1 + fraction / 1024);
}

function simple(reader: Reader, info: number): CborValue {
  if (info === 20) return false;
  if (info === 21) return true;
  if (info === 22) return null;
  if (info === 23) return undefined;
  if (info === 25) return halfFloat(reader.unsigned(2));
  if (info === 26) return reader.view(4).getFloat32(0);
  if (info === 27) return reader.view(8).getFloat64(0);
  throw new CborError("unsupported CBOR simple value");
}

function item(reader: Reader, depth: number): CborValue {
  if (depth > 16) throw new CborError("CBOR nesting too deep");
  const initial = reader.byte();
  const major = initial >> 5;
  const info = initial & 0x1f;
  if (major === 7) return simple(reader, info);
  const value = argument(reader, info);
  switch (major) {
    case 0:
      return value;
    case 1:
      return -1 - value;
    case 2:
      return new Uint8Array(reader.take(value));
    case 3:
      return new TextDecoder("utf-8", { fatal: true }).decode(reader.take(value));
    case 4:
      return Array.from({ length: value }, () => item(reader, depth + 1));
    case 5: {
      const map = new Map<CborValue, CborValue>();
      for (let index = 0; index < value; index += 1) {
        const key = item(reader, depth + 1);
        if (map.has(key)) throw new CborError("CBOR map repeats a key");
        map.set(key, item(reader, depth + 1));
      }
      return map;
    }
    default:
      // Tags (major type 6) do not occur in attestation objects or COSE keys.
      throw new CborError("CBOR tags are not supported");
  }
}

// Decodes the first item and says how many bytes it took: in authenticator data a COSE key
// may be followed by extensions.
export function decodeCborPrefix(bytes: Uint8Array): { value: CborValue; length: number } {
  const reader = new Reader(bytes);
  const value = item(reader, 0);
  return { value, length: reader.offset };
}

export function decodeCbor(bytes: Uint8Array): CborValue {
  const { value, length } = decodeCborPrefix(bytes);
  if (length !== bytes.length) throw new CborError("CBOR data has trailing bytes");
  return value;
}
