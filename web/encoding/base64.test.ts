// Base64 both ways: url-safe without padding as passkeys carry it, standard with padding, and arrays
// larger than one call's arguments.
import { describe, expect, it } from "vitest";
import { base64ToBytes, base64UrlToBytes, bytesToBase64, bytesToBase64Url } from "./base64";

const bytes = (...values: number[]) => new Uint8Array(values);

describe("base64url", () => {
  it.each([
    [bytes(), ""],
    [bytes(0xfb), "-w"],
    [bytes(0xff, 0xfe), "__4"],
    [bytes(0xfb, 0xff, 0xbf), "-_-_"],
  ])("writes %j as %j without padding and reads it back", (value, text) => {
    expect(bytesToBase64Url(value)).toBe(text);
    expect([...base64UrlToBytes(text)]).toEqual([...value]);
  });

  it("reads only the bytes a view shows of its buffer", () => {
    const view = new Uint8Array([1, 0xfb, 0xff, 2]).subarray(1, 3);
    expect(bytesToBase64Url(view)).toBe("-_8");
  });
});

describe("standard base64", () => {
  it.each([
    [bytes(0xfb), "+w=="],
    [bytes(0xff, 0xfe), "//4="],
    [bytes(1, 2, 3), "AQID"],
  ])("writes %j as %j with padding and reads it back, padded or not", (value, text) => {
    expect(bytesToBase64(value)).toBe(text);
    expect([...base64ToBytes(text)]).toEqual([...value]);
    expect([...base64ToBytes(text.replace(/=+$/, ""))]).toEqual([...value]);
  });

  it("writes more bytes than one call may take as arguments, and reads them back", () => {
    const large = Uint8Array.from({ length: 300_000 }, (_, index) => (index * 31) & 0xff);
    const text = bytesToBase64(large);
    expect(text).toHaveLength(400_000);
    expect(Buffer.from(base64ToBytes(text)).equals(Buffer.from(large))).toBe(true);
  });

  it("refuses text that is not base64", () => {
    expect(() => base64ToBytes("not base64!")).toThrow();
  });
});
