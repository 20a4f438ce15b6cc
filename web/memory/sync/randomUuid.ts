// Random version-4 UUIDs: the platform's generator, or 16 random bytes with the version and variant
// bits set where the page has no generator (outside a secure context).

function uuidFromBytes(bytes: Uint8Array): string {
  bytes[6] = (bytes[6]! & 0x0f) | 0x40;
  bytes[8] = (bytes[8]! & 0x3f) | 0x80;
  const hex = Array.from(bytes, (byte) => byte.toString(16).padStart(2, "0")).join("");
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

type RandomSource = Pick<Crypto, "getRandomValues"> & Partial<Pick<Crypto, "randomUUID">>;

export function randomUuid(random: RandomSource = crypto): string {
  if (typeof random.randomUUID === "function") return random.randomUUID();
  return uuidFromBytes(random.getRandomValues(new Uint8Array(16)));
}
