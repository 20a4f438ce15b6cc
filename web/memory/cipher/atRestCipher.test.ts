// Sealed values: the format another implementation opens, keys across sign-ins, tampering, slow derivations,
// and values an earlier version sealed under the secret it kept elsewhere.
import fc from "fast-check";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import { installFakeDeviceSecret } from "../../test/fakeDeviceSecret";
import { jwt } from "../../test/fakeServer";
import {
  clearCipherKey,
  currentCipherKey,
  deriveCipherKey,
  isSealed,
  isSealedAsBefore,
  openSealed,
  openText,
  saltKey,
  sealedAsNow,
  sealText,
} from "./atRestCipher";
import { base64ToBytes, bytesToBase64 } from "../../encoding";
import { deviceSecretKey } from "./keyMaterial";

// Made with OpenSSL (node:crypto): PBKDF2-SHA-256, 200,000 rounds, over "<device secret>:user-42" and
// the salt below, then AES-256-GCM with the vector below.
const vector = {
  salt: "AAECAwQFBgcICQoLDA0ODw==",
  secret: "//79/Pv6+fj39vX08/Lx8O/u7ezr6uno5+bl5OPi4eA=",
  iv: [1, 8, 15, 22, 29, 36, 43, 50, 57, 64, 71, 78],
  plain: "Grüße, Quvo 🔮",
  sealed: "enc1:AQgPFh0kKzI5QEdO.n/T3Z6l5I959jxcu9ZNsXpDtrovK1U1xtoVET0FLe796Bw==",
  sealedEmpty: "enc1:AQgPFh0kKzI5QEdO.3UeIDwsTGIhSJb1uWbeJIQ==",
};

// The same body in the form this version seals in.
const asNow = (sealed: string) => `enc2:${sealed.slice("enc1:".length)}`;

const token = (claims: object = {}) => jwt({ sub: "user-42", exp: 1_900_000_000, ...claims });

function flipLastByte(sealed: string): string {
  const [head, output] = sealed.split(".") as [string, string];
  const bytes = base64ToBytes(output);
  bytes[bytes.length - 1]! ^= 0x01;
  return `${head}.${bytesToBase64(bytes)}`;
}

beforeEach(() => {
  localStorage.clear();
  clearCipherKey();
});
afterEach(() => clearCipherKey());

describe("the sealed format", () => {
  beforeEach(() => {
    localStorage.setItem(saltKey, vector.salt);
    localStorage.setItem(deviceSecretKey, vector.secret);
  });

  it("opens a value sealed by another implementation of the same format", async () => {
    await deriveCipherKey(token());
    expect(await openText(vector.sealed)).toBe(vector.plain);
    expect(await openText(asNow(vector.sealed))).toBe(vector.plain);
    expect(await openSealed(vector.sealedEmpty)).toEqual({ readable: true, text: "" });
  });

  it("seals to exactly that body, in the form of this version, given the same vector", async () => {
    await deriveCipherKey(token());
    vi.spyOn(crypto, "getRandomValues").mockImplementation(<T extends ArrayBufferView | null>(array: T): T => {
      (array as unknown as Uint8Array).set(vector.iv);
      return array;
    });
    expect(await sealText(vector.plain)).toBe(asNow(vector.sealed));
    expect(await sealText("")).toBe(asNow(vector.sealedEmpty));
  });

  it("derives the same key from a renewed token of the same account", async () => {
    await deriveCipherKey(token({ exp: 1_950_000_000, iat: 5 }));
    expect(await openText(vector.sealed)).toBe(vector.plain);
  });

  it.each([
    ["another account", token({ sub: "user-43" })],
    ["a token without an account id", jwt({ exp: 1_900_000_000 })],
  ])("cannot open it under %s", async (_case, other) => {
    await deriveCipherKey(other);
    expect(await openSealed(vector.sealed)).toEqual({ readable: false });
  });
});

describe("sealing and opening", () => {
  it("seals the same text twice into two values that both open", async () => {
    await deriveCipherKey(token());
    const first = await sealText("meet Ana at noon");
    const second = await sealText("meet Ana at noon");
    expect(first).not.toBe(second);
    expect(first).toMatch(/^enc2:[A-Za-z0-9+/]{16}\.[A-Za-z0-9+/=]+$/);
    expect(await Promise.all([openText(first), openText(second)])).toEqual(["meet Ana at noon", "meet Ana at noon"]);
  });

  it("keeps the salt and the device secret across sign-out, so a new sign-in opens old values", async () => {
    await deriveCipherKey(token());
    const sealed = await sealText("kept");
    const salt = localStorage.getItem(saltKey);
    clearCipherKey();
    expect(await openText(sealed)).toBe("");
    expect(await sealText("written signed out")).toBe("written signed out");
    await deriveCipherKey(token());
    expect(localStorage.getItem(saltKey)).toBe(salt);
    expect(await openText(sealed)).toBe("kept");
    expect(await openText("written signed out")).toBe("written signed out");
  });

  it("cannot open earlier values once the salt is gone", async () => {
    await deriveCipherKey(token());
    const sealed = await sealText("gone");
    localStorage.removeItem(saltKey);
    await deriveCipherKey(token());
    expect(await openSealed(sealed)).toEqual({ readable: false });
  });

  it.each([
    ["no dot", "enc1:AQgPFh0kKzI5QEdO"],
    ["bad base64 in the vector", "enc1:***.3UeIDwsTGIhSJb1uWbeJIQ=="],
    ["bad base64 in the output", "enc1:AQgPFh0kKzI5QEdO.@@@"],
    ["a short vector", "enc1:AQgP.3UeIDwsTGIhSJb1uWbeJIQ=="],
    ["an output shorter than the tag", "enc1:AQgPFh0kKzI5QEdO.3UeI"],
    ["nothing after the prefix", "enc1:"],
    ["no dot, in the form of this version", "enc2:AQgPFh0kKzI5QEdO"],
    ["nothing after the prefix of this version", "enc2:"],
  ])("reads a malformed value (%s) as unreadable without throwing", async (_case, value) => {
    await deriveCipherKey(token());
    expect(await openSealed(value)).toEqual({ readable: false });
    expect(await openText(value)).toBe("");
  });

  it("reads a value with a flipped tag byte as unreadable", async () => {
    await deriveCipherKey(token());
    const sealed = await sealText("tamper with me");
    expect(await openSealed(flipLastByte(sealed))).toEqual({ readable: false });
  });

  it("tells an unreadable value from an empty text", async () => {
    await deriveCipherKey(token());
    const sealedEmpty = await sealText("");
    expect(await openSealed(sealedEmpty)).toEqual({ readable: true, text: "" });
    clearCipherKey();
    expect(await openSealed(sealedEmpty)).toEqual({ readable: false });
    expect(await openSealed("")).toEqual({ readable: true, text: "" });
  });
});

describe("values an earlier version sealed under the secret it kept in localStorage", () => {
  let bridge: FakeBridge;
  beforeEach(async () => {
    localStorage.setItem(saltKey, vector.salt);
    localStorage.setItem(deviceSecretKey, vector.secret);
    bridge = installFakeBridge();
    installFakeDeviceSecret(bridge);
    await deriveCipherKey(token());
  });
  afterEach(() => bridge.uninstall());

  // Sealed by a version that kept the moved secret as the device's own: under the current key.
  const earlierFormUnderCurrent = async (text: string) => `enc1:${(await sealText(text)).slice("enc2:".length)}`;

  it("seals anew under the device's own secret, which opens nothing the earlier secret sealed in that form", async () => {
    const sealed = await sealText(vector.plain);
    expect(sealed.startsWith("enc2:")).toBe(true);
    expect(sealed.slice(5)).not.toBe(vector.sealed.slice(5));
    expect(await openSealed(asNow(vector.sealed))).toEqual({ readable: false });
  });

  it.each([
    ["opens one sealed under the earlier secret", () => Promise.resolve(vector.sealed), { readable: true, text: vector.plain }],
    ["opens one sealed under the current secret", () => earlierFormUnderCurrent("now"), { readable: true, text: "now" }],
    ["cannot open one under another account's key", async () => vector.sealed, { readable: false }, "user-43"],
  ] as const)("of the earlier form: %s", async (_case, value, opened, account?: string) => {
    if (account !== undefined) await deriveCipherKey(token({ sub: account }));
    const stored = await value();
    expect(isSealed(stored) && isSealedAsBefore(stored)).toBe(true);
    expect(await openSealed(stored)).toEqual(opened);
  });

  it.each([
    ["a plain text", "written signed out", "written signed out"],
    ["a value of the earlier form", vector.sealed, vector.plain],
    ["an empty value of the earlier form", vector.sealedEmpty, ""],
  ])("seals %s again as now, under the key given", async (_case, stored, text) => {
    const again = await sealedAsNow(await currentCipherKey(), stored);
    expect(again.startsWith("enc2:")).toBe(true);
    expect(isSealedAsBefore(again)).toBe(false);
    expect(await openSealed(again)).toEqual({ readable: true, text });
  });

  it("leaves what is sealed as now, what cannot be opened, and everything without a key, as it is", async () => {
    const now = await sealText("as now");
    const unopenable = flipLastByte(vector.sealed);
    const key = await currentCipherKey();
    expect(await sealedAsNow(key, now)).toBe(now);
    expect(await sealedAsNow(key, unopenable)).toBe(unopenable);
    for (const stored of ["plain", vector.sealed]) expect(await sealedAsNow(null, stored)).toBe(stored);
  });
});

describe("a derivation still running", () => {
  it("is waited for by the first seal and open", async () => {
    localStorage.setItem(saltKey, vector.salt);
    localStorage.setItem(deviceSecretKey, vector.secret);
    const deriving = deriveCipherKey(token());
    const [sealed, opened] = await Promise.all([sealText("early"), openText(vector.sealed)]);
    await deriving;
    expect(sealed).toMatch(/^enc2:/);
    expect(opened).toBe(vector.plain);
  });

  it("is dropped when the key is cleared before it ends", async () => {
    const deriving = deriveCipherKey(token());
    clearCipherKey();
    await deriving;
    expect(await sealText("signed out")).toBe("signed out");
  });

  it("leaves the previous key when it fails", async () => {
    await deriveCipherKey(token());
    const sealed = await sealText("still readable");
    vi.spyOn(crypto.subtle, "deriveKey").mockRejectedValueOnce(new Error("no"));
    await expect(deriveCipherKey(token({ sub: "user-43" }))).rejects.toThrow("no");
    expect(await openText(sealed)).toBe("still readable");
  });
});

describe("any text", () => {
  // Any code point, the ones UTF-8 needs four bytes for and the control characters included.
  const anyText = fc.oneof(fc.string({ unit: "binary" }), fc.string({ unit: "grapheme" }), fc.string({ unit: "binary-ascii" }));

  it("opens to exactly the text it was sealed from", async () => {
    await deriveCipherKey(token());
    await fc.assert(
      fc.asyncProperty(anyText, async (text) => {
        const sealed = await sealText(text);
        expect(sealed.startsWith("enc2:")).toBe(true);
        expect(await openSealed(sealed)).toEqual({ readable: true, text });
      }),
      { numRuns: 300 },
    );
  });

  it("fails to open once any byte of its vector, cipher text or tag has changed", async () => {
    await deriveCipherKey(token());
    const change = fc.record({
      text: anyText,
      inVector: fc.boolean(),
      at: fc.nat(),
      flip: fc.integer({ min: 1, max: 255 }),
    });
    await fc.assert(
      fc.asyncProperty(change, async ({ text, inVector, at, flip }) => {
        const [vectorText, outputText] = (await sealText(text)).slice("enc2:".length).split(".") as [string, string];
        const bytes = base64ToBytes(inVector ? vectorText : outputText);
        bytes[at % bytes.length]! ^= flip;
        const changed = inVector
          ? `enc2:${bytesToBase64(bytes)}.${outputText}`
          : `enc2:${vectorText}.${bytesToBase64(bytes)}`;
        expect(await openSealed(changed)).toEqual({ readable: false });
        expect(await openText(changed)).toBe("");
      }),
      { numRuns: 300 },
    );
  });
});
